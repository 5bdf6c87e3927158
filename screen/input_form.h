#pragma once
// The one-line input form: edit fields that belong to the innermost window,
// each a fixed-width line described by a template. The user edits one field
// at a time; cursor keys and Tab move between fields, Enter on the last
// field or Esc ends the form.
//
// The form of a window is kept here, keyed to that window, from beginForm
// until runForm releases it.

#include <cstdint>
#include <memory>
#include <span>

#include "screen/key_reading.h"

namespace screen {

struct InputField {
    // One character per screen cell: "_" marks an editable position, any
    // other character is shown as it stands and skipped by the cursor.
    const char* fieldTemplate = "";
    // The caller's buffer: one character per editable position and the
    // terminator. Editable positions beyond its room are not edited.
    std::span<char> buffer;
    std::int16_t column = 0;  // window position of the template's first character
    std::int16_t row = 0;
    std::unique_ptr<InputField> next;  // the fields of a form, in the order they were added
    InputField* previous = nullptr;
};

// Starts an empty form on the innermost window, with the attribute of the
// fields not being edited and of the one being edited.
void beginForm(std::uint8_t normalAttribute, std::uint8_t activeAttribute);

// Empties the buffer and appends a field to the form of the innermost
// window. Returns no field, leaving the buffer as it was, when the field
// cannot be made: no window is open, memory runs out, or the template has no
// editable position the buffer has room for. A form missing a field ends at
// once as Esc would.
InputField* addField(int column, int row, const char* fieldTemplate, std::span<char> buffer);

// Edits the form of the innermost window until Enter on its last field or
// Esc, and returns the command that ended it. The buffers then hold their
// texts padded with spaces to the number of editable positions. The form's
// fields are released. The caller chooses the shape of the text cursor.
KeyCommand runForm();

// Typed characters are inserted (on) or overwrite (off). Ins toggles it; it
// keeps its value from one form to the next.
bool insertMode();

// Forgets every form and switches insertMode off: a fresh start.
void resetForms();

}  // namespace screen
