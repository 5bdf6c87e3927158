// The keys a pupil needs where there is no keyboard (a phone, a tablet): a
// strip of buttons below or beside the picture, each a real key press into
// the PC. It shows by itself on a touch screen; the "Keys on screen" button
// shows or hides it anywhere. Its labels and the names a screen reader reads
// are in the page's language.
import { noop, pageText } from './language.js';

// In the strip's order, three rows of three.
const keys = [
  // TRANSLATORS: a key's label as the language's keyboards print it (Esc,
  // Enter, PgUp, PgDn), or its name as a screen reader reads it.
  { label: noop('Esc'), code: 'Escape', name: noop('Escape'), repeats: false },
  { label: 'F7', code: 'F7', name: noop('F7, search'), repeats: false },
  { label: noop('Enter'), code: 'Enter', name: noop('Enter'), repeats: false },
  { label: noop('PgUp'), code: 'PageUp', name: noop('Page up'), repeats: true },
  { label: '\u2191', code: 'ArrowUp', name: noop('Up'), repeats: true },
  { label: noop('PgDn'), code: 'PageDown', name: noop('Page down'), repeats: true },
  { label: '\u2190', code: 'ArrowLeft', name: noop('Left'), repeats: true },
  { label: '\u2193', code: 'ArrowDown', name: noop('Down'), repeats: true },
  { label: '\u2192', code: 'ArrowRight', name: noop('Right'), repeats: true },
];
const repeatAfterMs = 450;
const repeatEveryMs = 90;

// pressKey(code, key): a key pressed and let go, for the running program.
export function createKeyStrip(strip, toggle, pressKey) {
  let repeatTimer = 0;

  function stopRepeating() {
    clearTimeout(repeatTimer);
    repeatTimer = 0;
    for (const button of strip.querySelectorAll('.pressed')) button.classList.remove('pressed');
  }

  function repeat(code, delayMs) {
    repeatTimer = setTimeout(() => {
      pressKey(code, code);
      repeat(code, repeatEveryMs);
    }, delayMs);
  }

  for (const { label, code, name, repeats } of keys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = pageText(label);
    button.dataset.code = code;
    button.setAttribute('aria-label', pageText(name));
    // A finger or the mouse presses at once and, held on an arrow or a page
    // key, again and again; the button never takes the keyboard's focus
    // from the canvas.
    button.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      event.preventDefault();
      stopRepeating();
      button.classList.add('pressed');
      pressKey(code, code);
      if (repeats) repeat(code, repeatAfterMs);
    });
    // A press from the keyboard or a screen reader comes only as a click.
    button.addEventListener('click', (event) => {
      if (event.detail === 0) pressKey(code, code);
    });
    strip.append(button);
  }
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) strip.addEventListener(type, stopRepeating);
  strip.addEventListener('contextmenu', (event) => event.preventDefault());

  function show(shown) {
    strip.hidden = !shown;
    toggle.setAttribute('aria-pressed', String(shown));
    document.body.classList.toggle('keys-shown', shown);
  }
  toggle.addEventListener('click', () => show(strip.hidden));
  show(matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0);
}
