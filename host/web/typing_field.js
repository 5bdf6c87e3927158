// The field an on-screen keyboard types into: it cannot be seen, kept over
// the canvas, and is in the page only while the program reads typed text
// (its text cursor shows). A tap on the canvas then focuses it, so that a
// touch screen brings up its keyboard. Its text starts as one space, so that
// Backspace always has something to delete; what the user's typing (or the
// input method's composing) changes in it goes to the program as Backspaces
// and typed characters, and the space alone is left once a change is
// complete. A real keyboard's keys go to the program as ever.
import { pageText } from './language.js';

const typingStart = ' ';
const typingAttributes = {
  type: 'text',
  autocomplete: 'off',
  autocapitalize: 'off',
  autocorrect: 'off',
  enterkeyhint: 'search',
  spellcheck: 'false',
};

// `keys`: the keyboard (keys.js) the field's typing goes to.
export function createTypingField(canvas, keys) {
  const typing = document.createElement('input');
  for (const [name, value] of Object.entries(typingAttributes)) typing.setAttribute(name, value);
  typing.setAttribute('aria-label', pageText('Text for the program'));
  typing.tabIndex = -1;
  typing.value = typingStart;
  // 16px: smaller text makes some phones zoom the page in on it.
  typing.style.cssText =
    'position:absolute;left:0;top:0;width:1px;height:1px;padding:0;border:0;opacity:0;' +
    'font-size:16px;pointer-events:none';
  // Out of the accessibility tree and the keyboard's way but while the
  // program reads typed text.
  typing.hidden = true;
  canvas.after(typing);
  let forwarded = typingStart; // the field's text as the program has it
  let open = false;
  let attached = true;

  function forward(complete) {
    const was = Array.from(forwarded);
    const now = Array.from(typing.value);
    let same = 0;
    while (same < was.length && same < now.length && was[same] === now[same]) ++same;
    for (let i = same; i < was.length; ++i) keys.pressKey('Backspace', 'Backspace');
    for (const character of now.slice(same)) keys.typeCharacter(character);
    forwarded = typing.value;
    if (complete) reset();
  }

  function reset() {
    typing.value = typingStart;
    forwarded = typingStart;
  }

  // A keyboard's key with a name of its own goes to the program as on the
  // rest of the page; Enter and Backspace of an on-screen keyboard as those
  // keys; characters come as the field's input.
  function onKeyDown(event) {
    if (event.isComposing || event.keyCode === 229) return;
    if (event.code) {
      keys.takeKeyDown(event);
    } else if (event.key === 'Enter' || event.key === 'Backspace') {
      event.preventDefault();
      keys.pressKey(event.key, event.key);
    }
  }

  typing.addEventListener('keydown', onKeyDown);
  typing.addEventListener('input', (event) => forward(!event.isComposing));
  typing.addEventListener('compositionend', () => forward(true));
  typing.addEventListener('blur', reset);

  // Whether the program reads typed text.
  function show(reading) {
    open = reading && attached;
    if (!open && document.activeElement === typing) canvas.focus({ preventScroll: true });
    typing.hidden = !open;
  }

  // A tap on the canvas: while the program reads text, the on-screen keyboard comes up.
  function tapped() {
    if (open) typing.focus({ preventScroll: true });
  }

  function detach() {
    attached = false;
    show(false);
    typing.remove();
  }

  return { show, tapped, detach };
}
