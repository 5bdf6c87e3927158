// The PC's keyboard: the page's key events, queued for the program to take
// (browser.h's takeKeyEvent) as the physical key (KeyboardEvent.code), what
// the layout printed (KeyboardEvent.key) and their KeyFlags. The page's own
// key (F11, full screen) never reaches the program.
import { KeyFlag, fullScreenKey } from 'elemarium:shared-with-cpp';

// `onInput()`: an event was queued; `onKeyPress()`: a key went down for the
// program (the sound may start); `timing.lastKeyAt`: when the last one did;
// `onTaken(event)`: the program took the event.
export function createKeys({ canvas, timing, onInput, onKeyPress, onTaken }) {
  const queue = []; // events not yet taken by the program
  const held = new Map(); // code -> key of the keys held down, released on leaving the page
  let attached = true;

  function push(event, flags) {
    queue.push({ code: event.code, key: event.key || '', flags });
    onInput();
  }

  function flagsOf(event, released) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    return (
      (event.ctrlKey ? KeyFlag.ctrlHeld : 0) |
      (event.altKey ? KeyFlag.altHeld : 0) |
      (altGraph ? KeyFlag.altGraphHeld : 0) |
      (released ? KeyFlag.keyReleased : 0)
    );
  }

  // The browser keeps its own use of a key (F1, Backspace going back, Tab
  // leaving the page ...) only where Ctrl or the system key is held, so that
  // its shortcuts such as reload still work.
  function keepFromBrowser(event) {
    if (!(event.ctrlKey || event.metaKey) || event.getModifierState('AltGraph')) event.preventDefault();
  }

  function toggleFullScreen() {
    const stage = canvas.parentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }

  // A key pressed where the program has the keyboard (also in the field of
  // the on-screen keyboard, typing_field.js).
  function takeKeyDown(event) {
    if (event.code === fullScreenKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    keepFromBrowser(event);
    onKeyPress();
    timing.lastKeyAt = event.timeStamp;
    held.set(event.code, event.key);
    push(event, flagsOf(event, false));
  }

  // The page's fields and buttons keep their keys.
  function onKeyDown(event) {
    if (event.isComposing || (event.target instanceof Element && event.target.closest('input, button, label'))) return;
    takeKeyDown(event);
  }

  function onKeyUp(event) {
    if (event.isComposing || event.code === fullScreenKey || !held.has(event.code)) return;
    keepFromBrowser(event);
    held.delete(event.code);
    push(event, flagsOf(event, true));
  }

  // Keys held while the page loses the keyboard would never come up.
  function onBlur() {
    held.forEach((key, code) => push({ code, key }, KeyFlag.keyReleased));
    held.clear();
  }

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('keyup', onKeyUp);
  window.addEventListener('blur', onBlur);

  // A key pressed and let go: the on-screen keyboard's Enter and Backspace,
  // and the page's own keys (the key strip).
  function pressKey(code, key) {
    if (!attached) return;
    onKeyPress();
    timing.lastKeyAt = performance.now();
    push({ code, key }, 0);
    push({ code, key }, KeyFlag.keyReleased);
  }

  // A character typed without a physical key (an on-screen keyboard).
  function typeCharacter(character) {
    if (attached) push({ code: '', key: character }, KeyFlag.typedCharacter);
  }

  // The oldest event queued, which the program takes; null when none is.
  function take() {
    const event = queue.shift() || null;
    if (event) onTaken(event);
    return event;
  }

  function detach() {
    attached = false;
    window.removeEventListener('keydown', onKeyDown);
    window.removeEventListener('keyup', onKeyUp);
    window.removeEventListener('blur', onBlur);
  }

  return { takeKeyDown, pressKey, typeCharacter, take, pending: () => queue.length > 0, detach };
}
