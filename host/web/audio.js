// The PC's loudspeaker through Web Audio: a square wave for a tone that
// lasts until silence, and the bell. Browsers allow sound only after the
// user's gesture: the audio starts with the first key press or press.

export function createAudio() {
  let audio = null;
  let toneOscillator = null;
  let attached = true;

  function start() {
    if (!attached || audio || typeof AudioContext !== 'function') return;
    try {
      audio = new AudioContext();
    } catch {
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

  function detach() {
    silence();
    attached = false;
    if (audio) audio.close();
    audio = null;
  }

  return { start, tone, silence, bell, detach };
}
