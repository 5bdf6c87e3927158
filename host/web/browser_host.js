// The browser side of the web host, one for each instance of the program
// (see browser.h for the calls from C++): the canvas, the keyboard, the
// mouse and the touch screen, the sound, and the state the page shows. Built into elemarium.js ahead of the
// program; `Module.canvas` is the page's canvas.
Module.elemariumHost = (function (canvas) {
  'use strict';
  const states = ['running', 'waiting', 'ended'];
  const keyFlags = { ctrl: 1, alt: 2, altGraph: 4, released: 8, typed: 16 };
  const pointerKinds = { leftPress: 0, rightPress: 1, wheel: 2 };
  const arrowHideMs = 3000;   // after a key press, while the mouse rests
  const context = canvas.getContext('2d');
  const queue = [];           // key events not yet taken by the program
  const pointerQueue = [];    // presses and wheel turns on the canvas not yet taken
  const held = new Map();     // code -> key of the keys held down, released on leaving the page
  let wakeUp = null;          // settles the program's pending wait
  let wakeTimer = 0;
  let attached = true;
  let audio = null;           // created with the first key press, as browsers allow
  let toneOscillator = null;
  let arrowTimer = 0;         // hides the arrow pointer when it runs out
  let textEntry = false;      // the program reads typed text: a tap brings up the on-screen keyboard
  let lastPressBy = 'mouse';  // the pointer type of the last press on the canvas
  // For tools: when the first frame came, when the program first waited for
  // input (its first screen is ready), and when the last key press, the last
  // press on the canvas and the last frame came (performance.now()).
  const timing = { firstFrameAt: 0, firstWaitAt: 0, lastKeyAt: 0, lastPointerAt: 0, lastFrameAt: 0 };

  function wake() {
    clearTimeout(wakeTimer);
    const resolve = wakeUp;
    wakeUp = null;
    if (resolve) resolve();
  }

  // The page shows 'loading' until the program first waits for input.
  function showState(state) {
    if (!attached) return;
    canvas.dataset.state = states[state];
    if (states[state] === 'waiting' && !timing.firstWaitAt) timing.firstWaitAt = performance.now();
  }

  function inputArrived() {
    if (canvas.dataset.state === 'waiting') canvas.dataset.state = 'running';
    wake();
  }

  function push(event, flags) {
    queue.push({ code: event.code, key: event.key || '', flags: flags });
    inputArrived();
  }

  function flagsOf(event, released) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    return (event.ctrlKey ? keyFlags.ctrl : 0) | (event.altKey ? keyFlags.alt : 0) |
           (altGraph ? keyFlags.altGraph : 0) | (released ? keyFlags.released : 0);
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

  function onKeyDown(event) {
    if (event.isComposing || (event.target instanceof Element && event.target.closest('input, button, label'))) return;
    takeKeyDown(event);
  }

  function takeKeyDown(event) {
    if (event.code === 'F11') {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    keepFromBrowser(event);
    startAudio();
    hideArrowSoon();
    timing.lastKeyAt = event.timeStamp;
    held.set(event.code, event.key);
    push(event, flagsOf(event, false));
  }

  function onKeyUp(event) {
    if (event.isComposing || event.code === 'F11' || !held.has(event.code)) return;
    keepFromBrowser(event);
    held.delete(event.code);
    push(event, flagsOf(event, true));
  }

  // Keys held while the page loses the keyboard would never come up.
  function onBlur() {
    held.forEach((key, code) => push({ code: code, key: key }, keyFlags.released));
    held.clear();
  }

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('keyup', onKeyUp);
  window.addEventListener('blur', onBlur);

  // The mouse, a pen or a finger on the canvas: the position goes to the
  // program as it lies in the canvas's box, with the box and the picture it
  // showed, for the program to find the place on its screen.
  function pushPointer(event, kind, wheelDelta, wheelUnit) {
    const box = canvas.getBoundingClientRect();
    pointerQueue.push({
      kind: kind, timeMs: event.timeStamp, x: event.clientX - box.left, y: event.clientY - box.top,
      boxWidth: box.width, boxHeight: box.height, pictureWidth: canvas.width, pictureHeight: canvas.height,
      wheelDelta: wheelDelta, wheelUnit: wheelUnit,
    });
    inputArrived();
  }

  function pressAt(button, at) {
    timing.lastPointerAt = at.timeStamp;
    pushPointer(at, button === 'right' ? pointerKinds.rightPress : pointerKinds.leftPress, 0, 0);
  }

  const gestures = createTouchGestures(canvas, pressAt,
                                       (at, wheelDelta) => pushPointer(at, pointerKinds.wheel, wheelDelta, 0));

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
      showArrow();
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
    if (textEntry && lastPressBy !== 'mouse') typing.focus({ preventScroll: true });
  }

  // A move of the browser's own making (the page changed under a resting
  // mouse) moves nothing.
  function onPointerMove(event) {
    if (event.pointerType === 'mouse' && (event.movementX || event.movementY)) showArrow();
    if (event.isPrimary && event.pointerType === 'touch') gestures.move(event);
  }

  // Ctrl with the wheel (and a trackpad's pinch) zooms the page as ever.
  function onWheel(event) {
    if (event.ctrlKey) return;
    event.preventDefault();
    showArrow();
    if (event.deltaY !== 0) pushPointer(event, pointerKinds.wheel, event.deltaY, event.deltaMode);
  }

  function onContextMenu(event) {
    event.preventDefault();
  }

  canvas.addEventListener('pointerdown', onPointerDown);
  canvas.addEventListener('pointerup', onPointerUp);
  canvas.addEventListener('pointercancel', onPointerCancel);
  canvas.addEventListener('click', onClick);
  canvas.addEventListener('pointermove', onPointerMove);
  canvas.addEventListener('wheel', onWheel, { passive: false });
  canvas.addEventListener('contextmenu', onContextMenu);

  // The arrow pointer shows while the mouse is in use and hides a while
  // after the keyboard takes over.
  function showArrow() {
    clearTimeout(arrowTimer);
    arrowTimer = 0;
    canvas.style.cursor = '';
  }

  function hideArrowSoon() {
    if (arrowTimer || canvas.style.cursor === 'none') return;
    arrowTimer = setTimeout(() => {
      arrowTimer = 0;
      canvas.style.cursor = 'none';
    }, arrowHideMs);
  }

  // The on-screen keyboard types into a field that cannot be seen, kept over
  // the canvas. Its text starts as one space, so that Backspace always has
  // something to delete; what the user's typing (or the input method's
  // composing) changes in it goes to the program as Backspaces and typed
  // characters, and the space alone is left once a change is complete.
  const typingStart = ' ';
  const typing = document.createElement('input');
  typing.type = 'text';
  typing.tabIndex = -1;
  typing.value = typingStart;
  typing.spellcheck = false;
  const typingAttributes = { autocomplete: 'off', autocapitalize: 'off', autocorrect: 'off', enterkeyhint: 'search',
                             'aria-label': 'Text for the program' };
  Object.keys(typingAttributes).forEach((name) => typing.setAttribute(name, typingAttributes[name]));
  // 16px: smaller text makes some phones zoom the page in on it.
  typing.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;padding:0;border:0;opacity:0;' +
                         'font-size:16px;pointer-events:none';
  // Out of the accessibility tree and the keyboard's way but while the
  // program reads typed text.
  typing.hidden = true;
  canvas.after(typing);
  let typingForwarded = typingStart;  // the field's text as the program has it

  // A key pressed and let go: the on-screen keyboard's Enter and Backspace,
  // and the page's own keys (the key strip).
  function pressKey(code, key) {
    if (!attached) return;
    startAudio();
    timing.lastKeyAt = performance.now();
    push({ code: code, key: key }, 0);
    push({ code: code, key: key }, keyFlags.released);
  }

  function forwardTyping(complete) {
    const was = Array.from(typingForwarded);
    const now = Array.from(typing.value);
    let same = 0;
    while (same < was.length && same < now.length && was[same] === now[same]) ++same;
    for (let i = same; i < was.length; ++i) pressKey('Backspace', 'Backspace');
    for (const character of now.slice(same)) push({ code: '', key: character }, keyFlags.typed);
    typingForwarded = typing.value;
    if (complete) resetTyping();
  }

  function resetTyping() {
    typing.value = typingStart;
    typingForwarded = typingStart;
  }

  // A keyboard's key with a name of its own goes to the program as on the
  // rest of the page; Enter and Backspace of an on-screen keyboard as those
  // keys; characters come as the field's input.
  function onTypingKeyDown(event) {
    if (event.isComposing || event.keyCode === 229) return;
    if (event.code) {
      takeKeyDown(event);
    } else if (event.key === 'Enter' || event.key === 'Backspace') {
      event.preventDefault();
      pressKey(event.key, event.key);
    }
  }

  const onTypingInput = (event) => forwardTyping(!event.isComposing);
  const onTypingCompositionEnd = () => forwardTyping(true);

  typing.addEventListener('keydown', onTypingKeyDown);
  typing.addEventListener('input', onTypingInput);
  typing.addEventListener('compositionend', onTypingCompositionEnd);
  typing.addEventListener('blur', resetTyping);

  function showTextEntry(open) {
    textEntry = open && attached;
    if (!textEntry && document.activeElement === typing) canvas.focus({ preventScroll: true });
    typing.hidden = !textEntry;
  }

  function startAudio() {
    if (audio || typeof AudioContext !== 'function') return;
    try {
      audio = new AudioContext();
    } catch (e) {
      audio = null;
    }
  }

  function oscillator(frequencyHz) {
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    gain.connect(audio.destination);
    const node = audio.createOscillator();
    node.type = 'square';
    node.frequency.value = frequencyHz;
    node.connect(gain);
    return node;
  }

  // Above half the sample rate a tone could not be played true; the PC's
  // speaker could not be heard there either.
  function playable(frequencyHz) {
    return attached && audio && frequencyHz > 0 && frequencyHz < audio.sampleRate / 2;
  }

  function silence() {
    if (toneOscillator) toneOscillator.stop();
    toneOscillator = null;
  }

  function tone(frequencyHz) {
    if (!playable(frequencyHz)) {
      silence();
      return;
    }
    if (!toneOscillator) {
      toneOscillator = oscillator(frequencyHz);
      toneOscillator.start();
    }
    toneOscillator.frequency.setValueAtTime(frequencyHz, audio.currentTime);
  }

  function bell(frequencyHz, durationMs) {
    if (!playable(frequencyHz)) return;
    const node = oscillator(frequencyHz);
    node.start();
    node.stop(audio.currentTime + durationMs / 1000);
  }

  function showPictureRows(heap, address, width, height, firstRow, endRow) {
    if (!attached) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const rowBytes = width * 4;
    const pixels = new Uint8ClampedArray(heap.buffer, address + firstRow * rowBytes, (endRow - firstRow) * rowBytes);
    context.putImageData(new ImageData(pixels, width, endRow - firstRow), 0, firstRow);
    timing.lastFrameAt = performance.now();
    if (!timing.firstFrameAt) timing.firstFrameAt = timing.lastFrameAt;
  }

  function waitForInput(timeoutMs) {
    return new Promise((resolve) => {
      if (!attached) return;  // a program whose page has moved on waits for ever
      if (queue.length > 0 || pointerQueue.length > 0) {
        resolve();
        return;
      }
      wakeUp = resolve;
      if (timeoutMs >= 0) wakeTimer = setTimeout(wake, timeoutMs);
    });
  }

  function end(status) {
    if (attached && Module.onEnded) Module.onEnded(status);
    detach();
    return new Promise(() => {});
  }

  // This instance gives up the page: no more keys, presses, pictures or
  // sound, and its program waits for ever.
  function detach() {
    attached = false;
    textEntry = false;
    clearTimeout(wakeTimer);
    wakeUp = null;
    window.removeEventListener('keydown', onKeyDown);
    window.removeEventListener('keyup', onKeyUp);
    window.removeEventListener('blur', onBlur);
    canvas.removeEventListener('pointerdown', onPointerDown);
    canvas.removeEventListener('pointerup', onPointerUp);
    canvas.removeEventListener('pointercancel', onPointerCancel);
    gestures.cancel();
    canvas.removeEventListener('click', onClick);
    canvas.removeEventListener('pointermove', onPointerMove);
    canvas.removeEventListener('wheel', onWheel);
    canvas.removeEventListener('contextmenu', onContextMenu);
    showArrow();
    typing.remove();
    silence();
    if (audio) audio.close();
    audio = null;
  }

  return {
    showState: showState,
    showTextEntry: showTextEntry,
    showPictureRows: showPictureRows,
    pressKey: pressKey,
    takeKeyEvent: () => queue.shift() || null,
    takePointerEvent: () => pointerQueue.shift() || null,
    waitForInput: waitForInput,
    tone: tone,
    silence: silence,
    bell: bell,
    end: end,
    detach: detach,
    timing: timing,
  };
})(Module.canvas);
