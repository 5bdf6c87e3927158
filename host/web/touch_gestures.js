// A finger on the canvas as touch screens use it, for the web host
// (browser_host.js): a tap is a left press where the finger came down, given
// when it comes up; a long press is the right button (Esc, as on the
// desktop); a swipe up or down turns the wheel, about one turn for each
// eighth of the picture's height the finger travels, the list following the
// finger. Built into elemarium.js ahead of the host.
function createTouchGestures(canvas, press, turnWheel) {
  'use strict';
  const longPressMs = 500;
  const slopPixels = 10;        // CSS pixels a tap may wander
  const wheelPixelsPerTurn = 100;  // a notch of the wheel, in the wheel event's pixels
  const turnsPerHeight = 8;
  let touch = null;             // the finger on the canvas: where and when it came down, and what it became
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
    const travelled = touch.lastY - event.clientY;  // up the screen: down the list
    touch.lastY = event.clientY;
    const turnHeight = canvas.getBoundingClientRect().height / turnsPerHeight;
    if (travelled !== 0 && turnHeight > 0) turnWheel(at(event), travelled * wheelPixelsPerTurn / turnHeight);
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

  return { down: down, move: move, up: up, cancel: cancel };
}
