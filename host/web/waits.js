// The program's waits for input (browser.h's waitForInput): a promise that
// settles when a key or pointer event arrives, or when its time runs out,
// while asyncify keeps the program's stack aside.

// `pending()`: whether an input event waits to be taken.
export function createWaits(pending) {
  let wakeUp = null; // settles the program's pending wait
  let wakeTimer = 0;
  let attached = true;

  function wake() {
    clearTimeout(wakeTimer);
    const resolve = wakeUp;
    wakeUp = null;
    if (resolve) resolve();
  }

  // Settles after timeoutMs, or never when it is negative, unless input comes first.
  function wait(timeoutMs) {
    return new Promise((resolve) => {
      if (!attached) return; // a program whose page has moved on waits for ever
      if (pending()) {
        resolve();
        return;
      }
      wakeUp = resolve;
      if (timeoutMs >= 0) wakeTimer = setTimeout(wake, timeoutMs);
    });
  }

  function detach() {
    attached = false;
    clearTimeout(wakeTimer);
    wakeUp = null;
  }

  return { wait, wake, detach };
}
