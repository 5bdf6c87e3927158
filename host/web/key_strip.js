// The keys a pupil needs where there is no keyboard (a phone, a tablet): a
// strip of buttons below or beside the picture, each a real key press into
// the PC. It shows by itself on a touch screen; the "Keys on screen" button
// shows or hides it anywhere.

// In the strip's order, three rows of three.
const keys = [
  { label: 'Esc', code: 'Escape', name: 'Escape', repeats: false },
  { label: 'F7', code: 'F7', name: 'F7, search', repeats: false },
  { label: 'Enter', code: 'Enter', name: 'Enter', repeats: false },
  { label: 'PgUp', code: 'PageUp', name: 'Page up', repeats: true },
  { label: '\u2191', code: 'ArrowUp', name: 'Up', repeats: true },
  { label: 'PgDn', code: 'PageDown', name: 'Page down', repeats: true },
  { label: '\u2190', code: 'ArrowLeft', name: 'Left', repeats: true },
  { label: '\u2193', code: 'ArrowDown', name: 'Down', repeats: true },
  { label: '\u2192', code: 'ArrowRight', name: 'Right', repeats: true },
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
    button.textContent = label;
    button.dataset.code = code;
    button.setAttribute('aria-label', name);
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
