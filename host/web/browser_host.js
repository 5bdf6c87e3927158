// The browser side of the web host, one for each instance of the program
// (see browser.h for the calls from C++): the canvas, the keyboard, the
// sound, and the state the page shows. Built into elemarium.js ahead of the
// program; `Module.canvas` is the page's canvas.
Module.elemariumHost = (function (canvas) {
  'use strict';
  const states = ['running', 'waiting', 'ended'];
  const keyFlags = { ctrl: 1, alt: 2, altGraph: 4, released: 8 };
  const context = canvas.getContext('2d');
  const queue = [];           // key events not yet taken by the program
  const held = new Map();     // code -> key of the keys held down, released on leaving the page
  let wakeUp = null;          // settles the program's pending wait
  let wakeTimer = 0;
  let attached = true;
  let audio = null;           // created with the first key press, as browsers allow
  let toneOscillator = null;
  // For tools: when the first frame, the last key press and the last frame came (performance.now()).
  const timing = { firstFrameAt: 0, lastKeyAt: 0, lastFrameAt: 0 };

  function wake() {
    clearTimeout(wakeTimer);
    const resolve = wakeUp;
    wakeUp = null;
    if (resolve) resolve();
  }

  function showState(state) {
    if (attached) canvas.dataset.state = states[state];
  }

  function push(event, flags) {
    queue.push({ code: event.code, key: event.key || '', flags: flags });
    canvas.dataset.state = 'running';
    wake();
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
    if (event.code === 'F11') {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    keepFromBrowser(event);
    startAudio();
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

  function showPicture(heap, address, width, height) {
    if (!attached) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const pixels = new Uint8ClampedArray(heap.buffer, address, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    timing.lastFrameAt = performance.now();
    if (!timing.firstFrameAt) timing.firstFrameAt = timing.lastFrameAt;
  }

  function waitForInput(timeoutMs) {
    return new Promise((resolve) => {
      if (!attached) return;  // a program whose page has moved on waits for ever
      if (queue.length > 0) {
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

  // This instance gives up the page: no more keys, pictures or sound, and its
  // program waits for ever.
  function detach() {
    attached = false;
    clearTimeout(wakeTimer);
    wakeUp = null;
    window.removeEventListener('keydown', onKeyDown);
    window.removeEventListener('keyup', onKeyUp);
    window.removeEventListener('blur', onBlur);
    silence();
    if (audio) audio.close();
    audio = null;
  }

  return {
    showState: showState,
    showPicture: showPicture,
    takeKeyEvent: () => queue.shift() || null,
    waitForInput: waitForInput,
    tone: tone,
    silence: silence,
    bell: bell,
    end: end,
    detach: detach,
    timing: timing,
  };
})(Module.canvas);
