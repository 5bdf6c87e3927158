#include "screen/input_form.h"

#include <new>
#include <optional>
#include <utility>

#include "screen/announce.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace screen {

namespace {

// The form of one window: its fields and the two attributes.
struct Form {
    const TextWindow* window = nullptr;
    std::unique_ptr<InputField> firstField;
    InputField* lastField = nullptr;
    std::uint8_t normalAttribute = 0;
    std::uint8_t activeAttribute = 0;
    bool fieldMissing = false;   // a field of this form could not be made
    std::unique_ptr<Form> next;  // the form of another window
};

struct Forms {
    std::unique_ptr<Form> first;
    bool insertMode = false;
    const InputField* editing = nullptr;  // the field whose edit is reading a key
};

Forms forms;

constexpr char editableMark = '_';

// Unlinks one by one: a long chain must not recurse through its destructors.
void releaseFields(Form& form) {
    while (form.firstField) form.firstField = std::move(form.firstField->next);
    form.lastField = nullptr;
}

Form* formOf(const TextWindow* window) {
    for (Form* form = forms.first.get(); form != nullptr; form = form->next.get()) {
        if (form->window == window) return form;
    }
    return nullptr;
}

// The form of the innermost window, made empty if it has none yet; none when
// no window is open or memory runs out.
Form* formOfInnermost() {
    const TextWindow* window = innermostWindow();
    if (window == nullptr) return nullptr;
    if (Form* form = formOf(window)) return form;
    std::unique_ptr<Form> form(new (std::nothrow) Form);
    if (!form) return nullptr;
    form->window = window;
    form->next = std::move(forms.first);
    forms.first = std::move(form);
    return forms.first.get();
}

void removeForm(const Form* form) {
    for (std::unique_ptr<Form>* link = &forms.first; *link; link = &(*link)->next) {
        if (link->get() == form) {
            releaseFields(**link);
            *link = std::move((*link)->next);
            return;
        }
    }
}

// The editable positions of a field: the template's underscores, as far as
// the buffer has room for them and their terminator.
std::size_t editableCount(const char* fieldTemplate, std::span<char> buffer) {
    const std::size_t room = buffer.empty() ? 0 : buffer.size() - 1;
    std::size_t count = 0;
    for (const char* at = fieldTemplate; *at != '\0' && count < room; ++at) {
        if (*at == editableMark) ++count;
    }
    return count;
}

std::size_t editableCount(const InputField& field) { return editableCount(field.fieldTemplate, field.buffer); }

// The window column of an editable position.
int columnOf(const InputField& field, std::size_t position) {
    std::size_t seen = 0;
    for (std::size_t i = 0; field.fieldTemplate[i] != '\0'; ++i) {
        if (field.fieldTemplate[i] != editableMark) continue;
        if (seen == position) return field.column + static_cast<int>(i);
        ++seen;
    }
    return field.column;
}

// Every template character at its cell: an editable position shows the next
// buffer character, or a space once the buffer has ended.
void drawField(const InputField& field, std::uint8_t attribute) {
    const std::size_t count = editableCount(field);
    std::size_t next = 0;
    bool ended = false;
    for (std::size_t i = 0; field.fieldTemplate[i] != '\0'; ++i) {
        char shown = field.fieldTemplate[i];
        if (shown == editableMark) {
            ended = ended || next >= count || field.buffer[next] == '\0';
            shown = ended ? ' ' : field.buffer[next++];
        }
        putCell(field.column + static_cast<int>(i), field.row, attribute, static_cast<std::uint8_t>(shown));
    }
}

// The buffer's characters take the first editable positions, spaces fill the
// rest, and the terminator follows the last position.
void pad(InputField& field) {
    const std::size_t count = editableCount(field);
    std::size_t length = 0;
    while (length < count && field.buffer[length] != '\0') ++length;
    for (; length < count; ++length) field.buffer[length] = ' ';
    field.buffer[count] = '\0';
}

// The commands that end the edit of a field: cursor and page keys, Tab,
// code 10, Enter, Home, End, the function keys and Esc.
bool endsEdit(KeyCommand key) {
    switch (key) {
        case command::up:
        case command::down:
        case command::pageUp:
        case command::pageDown:
        case command::tab:
        case 10:
        case command::enter:
        case command::home:
        case command::end:
        case command::escape:
            return true;
        default:
            return key >= command::f1 && key <= command::f10;
    }
}

// The character at `position` leaves; the ones after it move left and a
// space enters at the last position.
void removeAt(std::span<char> text, std::size_t position) {
    for (std::size_t i = position; i + 1 < text.size(); ++i) text[i] = text[i + 1];
    text.back() = ' ';
}

// Makes room at `position`: the characters from there move right and the
// last one drops out.
void openAt(std::span<char> text, std::size_t position) {
    for (std::size_t i = text.size() - 1; i > position; --i) text[i] = text[i - 1];
}

// The pointer on the field being edited: a click on one of its editable
// positions puts the cursor there; the right button is Esc.
Input fieldPointer(const platform::PointerEvent& event) {
    if (event.action == platform::PointerAction::rightPress) return {command::escape, 0};
    const InputField* field = forms.editing;
    if (event.action != platform::PointerAction::leftPress || field == nullptr) return {};
    const std::optional<RegionPoint> at = pointInRegion(event.x, event.y);
    if (!at || at->row != field->row) return {};
    const std::size_t count = editableCount(*field);
    for (std::size_t position = 0; position < count; ++position) {
        if (columnOf(*field, position) == at->column) return {command::point, static_cast<int>(position)};
    }
    return {};
}

// What an edit says: the character typed, removed or moved onto, and the
// typing mode after Ins.
void sayCharacter(char c) {
    say(Politeness::polite, [c] { return spokenCharacter(c); });
}

constexpr KeyCommand comma = ',';
constexpr KeyCommand fullStop = '.';

// Edits one padded field from its first position until a command ends the
// edit, and returns that command.
KeyCommand editField(InputField& field, std::uint8_t activeAttribute) {
    const std::span<char> text = field.buffer.first(editableCount(field));
    const std::size_t last = text.size() - 1;
    std::size_t position = 0;
    bool firstCommand = true;
    for (;;) {
        moveCursor(columnOf(field, position) + 1, field.row + 1);
        forms.editing = &field;
        const Input input = readInput(fieldPointer);
        forms.editing = nullptr;
        const KeyCommand key = input.command;
        const bool typedFirst = std::exchange(firstCommand, false);
        switch (key) {
            case command::point:
                position = static_cast<std::size_t>(input.place);
                sayCharacter(text[position]);
                break;
            case command::del:
                sayCharacter(text[position]);
                removeAt(text, position);
                drawField(field, activeAttribute);
                break;
            case command::backspace:
                if (position == 0) break;
                --position;
                sayCharacter(text[position]);
                removeAt(text, position);
                drawField(field, activeAttribute);
                break;
            case command::left:
                if (position == 0) return key;
                --position;
                sayCharacter(text[position]);
                break;
            case command::right:
                if (position == last) return key;
                ++position;
                sayCharacter(text[position]);
                break;
            case command::insert:
                forms.insertMode = !forms.insertMode;
                say(Politeness::polite, forms.insertMode ? Phrase::insertMode : Phrase::overwriteMode);
                break;
            case 0:  // no character at all: nothing to store
            case command::ctrlN:
            case command::ctrlY:  // no loop acts on these two
                break;
            default: {
                if (endsEdit(key)) return key;
                if (typedFirst) {
                    // Typing right after the field is entered replaces its text.
                    for (char& c : text) c = ' ';
                    drawField(field, activeAttribute);
                }
                if (forms.insertMode) {
                    openAt(text, position);
                    drawField(field, activeAttribute);
                }
                const auto stored = static_cast<std::uint8_t>(key == comma ? fullStop : key);
                text[position] = static_cast<char>(stored);
                putCell(columnOf(field, position), field.row, activeAttribute, stored);
                sayCharacter(text[position]);
                // On the last position further characters replace the last one.
                if (position < last) ++position;
                break;
            }
        }
    }
}

}  // namespace

void beginForm(std::uint8_t normalAttribute, std::uint8_t activeAttribute) {
    Form* form = formOfInnermost();
    if (form == nullptr) return;
    releaseFields(*form);
    form->normalAttribute = normalAttribute;
    form->activeAttribute = activeAttribute;
    form->fieldMissing = false;
}

InputField* addField(int column, int row, const char* fieldTemplate, std::span<char> buffer) {
    Form* form = formOfInnermost();
    if (form == nullptr) return nullptr;
    std::unique_ptr<InputField> field;
    if (fieldTemplate != nullptr && editableCount(fieldTemplate, buffer) > 0)
        field.reset(new (std::nothrow) InputField);
    if (!field) {
        form->fieldMissing = true;
        return nullptr;
    }
    buffer[0] = '\0';
    field->fieldTemplate = fieldTemplate;
    field->buffer = buffer;
    field->column = static_cast<std::int16_t>(column);
    field->row = static_cast<std::int16_t>(row);
    field->previous = form->lastField;
    InputField* added = field.get();
    if (form->lastField != nullptr) {
        form->lastField->next = std::move(field);
    } else {
        form->firstField = std::move(field);
    }
    form->lastField = added;
    return added;
}

KeyCommand runForm() {
    Form* form = formOf(innermostWindow());
    if (form == nullptr) return command::escape;
    for (InputField* field = form->firstField.get(); field != nullptr; field = field->next.get()) pad(*field);
    KeyCommand last = command::escape;
    // A form missing a field, or without any, ends as Esc would, reading no key.
    if (!form->fieldMissing) {
        for (InputField* field = form->firstField.get(); field != nullptr; field = field->next.get()) {
            drawField(*field, form->normalAttribute);
        }
        InputField* current = form->firstField.get();
        while (current != nullptr) {
            moveCursor(current->column + 1, current->row + 1);
            drawField(*current, form->activeAttribute);
            last = editField(*current, form->activeAttribute);
            drawField(*current, form->normalAttribute);
            switch (last) {
                case command::up:
                case command::left:
                    current = current->previous != nullptr ? current->previous : form->lastField;
                    break;
                case command::down:
                case command::right:
                case command::tab:
                    current = current->next ? current->next.get() : form->firstField.get();
                    break;
                case command::enter:
                    current = current->next.get();
                    break;
                case command::escape:
                    current = nullptr;
                    break;
                default:
                    break;  // the same field again
            }
        }
    }
    removeForm(form);
    return last;
}

bool insertMode() { return forms.insertMode; }

void resetForms() {
    while (forms.first) {
        releaseFields(*forms.first);
        forms.first = std::move(forms.first->next);
    }
    forms = Forms{};
}

}  // namespace screen
