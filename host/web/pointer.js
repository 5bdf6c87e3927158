// The PC's pointing device: the mouse, a pen or a finger on the canvas.
// Each press and wheel turn is queued with the place in the canvas's box,
// the box and the picture it showed, for the program to find the place on
// its screen; the program takes it as one record (page_crossing.h's
// PagePointerRecord), written field by field by name. The program learns
// when the mouse is used (a finger's touch is not) and decides when the
// arrow pointer shows, as on the desktop; the page only shows or hides it.
import { PagePointerRecord, PointerKind, WheelUnit } from 'elemarium:shared-with-cpp';

import { createTouchGestures } from './touch_gestures.js';

// The wheel event's deltaMode, as the program's unit of its delta.
const wheelUnits = [WheelUnit.pixel, WheelUnit.line, WheelUnit.page];

// Writes `values` into the record at `address` of the program's memory.
function writeRecord(buffer, address, layout, values) {
  const view = new DataView(buffer, address, layout.size);
  for (const [name, { offset, type }] of Object.entries(layout.fields)) {
    if (type === 'f64') view.setFloat64(offset, values[name], true);
    else view.setInt32(offset, values[name], true);
  }
}

// `onInput()`: an event was queued; `onMouseUse()`: the mouse was used since
// the program last asked; `startAudio()`: a gesture that lets the page play
// sound; `onTouchClick()`: a tap or a pen's press ended in a click;
// `timing.lastPointerAt`: when the last press came; `onTaken(event)`: the
// program took the event.
export function createPointer({ canvas, timing, onInput, onMouseUse, onTaken, startAudio, onTouchClick }) {
  const queue = []; // presses and wheel turns not yet taken
  let lastPressBy = 'mouse'; // the pointer type of the last press on the canvas
  let mouseUsed = false; // since the program last asked

  function push(event, kind, wheelDelta, wheelUnit) {
    const box = canvas.getBoundingClientRect();
    queue.push({
      kind,
      timeMs: event.timeStamp,
      x: event.clientX - box.left,
      y: event.clientY - box.top,
      boxWidth: box.width,
      boxHeight: box.height,
      pictureWidth: canvas.width,
      pictureHeight: canvas.height,
      wheelDelta,
      wheelUnit,
    });
    onInput();
  }

  function pressAt(button, at) {
    timing.lastPointerAt = at.timeStamp;
    push(at, button === 'right' ? PointerKind.rightPress : PointerKind.leftPress, 0, WheelUnit.pixel);
  }

  const gestures = createTouchGestures(canvas, pressAt, (at, pixels) =>
    push(at, PointerKind.wheel, pixels, WheelUnit.pixel),
  );

  // The mouse moved, pressed or turned its wheel: the program is told once
  // for all the uses before it asks.
  function mouseUse() {
    if (mouseUsed) return;
    mouseUsed = true;
    onMouseUse();
  }

  // Whether the mouse was used since the program last asked.
  function takeMouseUse() {
    const used = mouseUsed;
    mouseUsed = false;
    return used;
  }

  // The program's arrow pointer over the canvas.
  function showArrow(shown) {
    canvas.style.cursor = shown ? '' : 'none';
  }

  // Only pointer events are read, never the mouse events a browser makes of
  // a tap as well, so a tap presses once. The browser's own use of a press
  // (selecting, focusing, the mouse events of a tap) is kept from it. A
  // finger's taps, long presses and swipes are told apart as it moves and
  // comes up (touch_gestures.js).
  function onPointerDown(event) {
    if (!event.isPrimary) return;
    event.preventDefault();
    lastPressBy = event.pointerType;
    if (event.pointerType === 'touch') {
      gestures.down(event);
      return;
    }
    if (event.pointerType === 'mouse') {
      mouseUse();
      startAudio();
      canvas.focus({ preventScroll: true });
    }
    if (event.button === 0 || event.button === 2) pressAt(event.button === 0 ? 'left' : 'right', event);
  }

  // A tap lets the page start the sound only when the finger comes up, and
  // bring up the on-screen keyboard only in the click that follows.
  function onPointerUp(event) {
    if (event.isPrimary && event.pointerType !== 'mouse') startAudio();
    if (event.isPrimary && event.pointerType === 'touch') gestures.up();
  }

  function onPointerCancel(event) {
    if (event.isPrimary && event.pointerType === 'touch') gestures.cancel();
  }

  function onClick() {
    if (lastPressBy !== 'mouse') onTouchClick();
  }

  // A move of the browser's own making (the page changed under a resting
  // mouse) moves nothing.
  function onPointerMove(event) {
    if (event.pointerType === 'mouse' && (event.movementX || event.movementY)) mouseUse();
    if (event.isPrimary && event.pointerType === 'touch') gestures.move(event);
  }

  // Ctrl with the wheel (and a trackpad's pinch) zooms the page as ever.
  function onWheel(event) {
    if (event.ctrlKey) return;
    event.preventDefault();
    mouseUse();
    if (event.deltaY !== 0) push(event, PointerKind.wheel, event.deltaY, wheelUnits[event.deltaMode]);
  }

  function onContextMenu(event) {
    event.preventDefault();
  }

  const listeners = {
    pointerdown: onPointerDown,
    pointerup: onPointerUp,
    pointercancel: onPointerCancel,
    click: onClick,
    pointermove: onPointerMove,
    wheel: onWheel,
    contextmenu: onContextMenu,
  };
  for (const [type, listener] of Object.entries(listeners)) {
    canvas.addEventListener(type, listener, type === 'wheel' ? { passive: false } : undefined);
  }

  // Writes the oldest event queued into the program's record at `address`;
  // false when none is queued.
  function take(buffer, address) {
    const event = queue.shift();
    if (!event) return false;
    writeRecord(buffer, address, PagePointerRecord, event);
    onTaken(event);
    return true;
  }

  function detach() {
    for (const [type, listener] of Object.entries(listeners)) canvas.removeEventListener(type, listener);
    gestures.cancel();
    showArrow(true);
  }

  return { take, takeMouseUse, showArrow, pending: () => queue.length > 0 || mouseUsed, detach };
}
