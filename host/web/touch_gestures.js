// A finger on the canvas as touch screens use it (pointer.js): a tap is a
// left press where the finger came down, given when it comes up; a long
// press is the right button (Esc, as on the desktop); a swipe up or down
// turns the wheel, one turn for each eighth of the picture's height the
// finger travels, the list following the finger.
import { pixelsPerTurn } from 'elemarium:shared-with-cpp';

const longPressMs = 500;
const slopPixels = 10; // CSS pixels a tap may wander
const turnsPerHeight = 8;

// press(button, at): 'left' or 'right' at { timeStamp, clientX, clientY };
// turnWheel(at, pixels): a wheel turn of that many of the wheel's pixels,
// positive down the list.
export function createTouchGestures(canvas, press, turnWheel) {
  let touch = null; // the finger on the canvas: where and when it came down, and what it became
  let longPressTimer = 0;

  function at(event) {
    return { timeStamp: event.timeStamp, clientX: event.clientX, clientY: event.clientY };
  }

  function down(event) {
    clearTimeout(longPressTimer);
    touch = { start: at(event), lastY: event.clientY, kind: 'tap' };
    const pressed = touch;
    longPressTimer = setTimeout(() => {
      if (touch !== pressed || pressed.kind !== 'tap') return;
      pressed.kind = 'long press';
      press('right', pressed.start);
    }, longPressMs);
  }

  function move(event) {
    if (!touch || touch.kind === 'long press') return;
    const dx = event.clientX - touch.start.clientX;
    const dy = event.clientY - touch.start.clientY;
    if (touch.kind === 'tap' && Math.hypot(dx, dy) < slopPixels) return;
    touch.kind = 'swipe';
    clearTimeout(longPressTimer);
    const travelled = touch.lastY - event.clientY; // up the screen: down the list
    touch.lastY = event.clientY;
    const turnHeight = canvas.getBoundingClientRect().height / turnsPerHeight;
    if (travelled !== 0 && turnHeight > 0) turnWheel(at(event), (travelled * pixelsPerTurn) / turnHeight);
  }

  function up() {
    clearTimeout(longPressTimer);
    if (touch && touch.kind === 'tap') press('left', touch.start);
    touch = null;
  }

  function cancel() {
    clearTimeout(longPressTimer);
    touch = null;
  }

  return { down, move, up, cancel };
}
