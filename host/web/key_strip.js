// The keys a pupil needs where there is no keyboard (a phone, a tablet): a
// strip of buttons below or beside the picture, each a real key press into
// the PC. It shows by itself on a touch screen; the "Keys on screen" button
// shows or hides it anywhere.
function createKeyStrip(strip, toggle, pressKey) {
  'use strict';
  // In the strip's order, three rows of three: [label, KeyboardEvent code, name read out, repeats while held].
  const keys = [
    ['Esc', 'Escape', 'Escape', false], ['F7', 'F7', 'F7, search', false], ['Enter', 'Enter', 'Enter', false],
    ['PgUp', 'PageUp', 'Page up', true], ['\u2191', 'ArrowUp', 'Up', true], ['PgDn', 'PageDown', 'Page down', true],
    ['\u2190', 'ArrowLeft', 'Left', true], ['\u2193', 'ArrowDown', 'Down', true], ['\u2192', 'ArrowRight', 'Right', true],
  ];
  const repeatAfterMs = 450;
  const repeatEveryMs = 90;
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

  for (const [label, code, name, repeats] of keys) {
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
