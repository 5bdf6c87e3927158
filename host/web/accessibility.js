// What the program says, for a screen reader (platform/speech.h): each
// utterance into the page's polite or assertive live region, the screen's
// name into the canvas's accessible name, and the screen's text into a part
// of the page that cannot be seen, for reading line by line. Ctrl+. moves
// the keyboard out of the canvas: the program keeps Tab, and Ctrl with this
// key gives the PC nothing.

const productName = 'Elemarium';
const leavingKey = { code: 'Period', ctrl: true };

function paragraph(text) {
  const element = document.createElement('p');
  element.textContent = text;
  return element;
}

// `page`: { polite, assertive, screenText, leaveTo }, the two live regions,
// the screen's text (a heading and a list of lines) and the control the
// leaving key moves the keyboard to; `timing.lastSaidAt`: when the last
// utterance reached a live region (performance.now()).
export function createSpeech(canvas, page, timing) {
  const heading = page.screenText.querySelector('h2');
  const lines = page.screenText.querySelector('div');
  let attached = true;
  let screenName = '';
  let textRows = null; // the text screen's readable rows; null on a graphics screen
  let said = { assertive: '', polite: '' }; // what is being said of the screen now shown
  let frameRequested = 0;
  let shownText = null; // the screen's text as last put on the page

  // A polite utterance replaces the polite one before it (a new move of the
  // focus makes the old one moot); an assertive one interrupts whatever is
  // being said, and replaces it.
  function say(assertive, text) {
    if (!attached) return;
    if (assertive) {
      said = { assertive: text, polite: '' };
      page.assertive.replaceChildren(paragraph(text));
      page.polite.replaceChildren();
    } else {
      said.polite = text;
      page.polite.replaceChildren(paragraph(text));
    }
    timing.lastSaidAt = performance.now();
    if (textRows === null) showSoon();
  }

  function nameScreen(name) {
    if (!attached) return;
    screenName = name;
    said = { assertive: '', polite: '' }; // what was said belongs to the screen before
    canvas.setAttribute('aria-label', `${productName} \u2014 ${name}`);
    showSoon();
  }

  // rows: the text screen's rows as the program reads them, one a line;
  // null: a graphics screen, whose text is what is said of it.
  function showScreenText(rows) {
    if (!attached) return;
    textRows = rows;
    showSoon();
  }

  // The page's text changes at most once a frame, whatever the program does
  // in between.
  function showSoon() {
    if (!frameRequested) frameRequested = requestAnimationFrame(show);
  }

  function readableLines() {
    // What is said, a sentence a line.
    if (textRows === null) {
      return [said.assertive, said.polite].filter(Boolean).flatMap((text) => text.split(/(?<=\.)\s+/));
    }
    return textRows.split('\n').filter(Boolean);
  }

  function show() {
    frameRequested = 0;
    if (!attached) return;
    const now = readableLines();
    const text = screenName + '\n' + now.join('\n');
    if (text === shownText) return;
    shownText = text;
    heading.textContent = screenName || productName;
    lines.replaceChildren(...now.map(paragraph));
  }

  // Caught on the way down to the canvas, before the keyboard (keys.js) sees it.
  function onKeyDown(event) {
    if (event.code !== leavingKey.code || event.ctrlKey !== leavingKey.ctrl || event.altKey || event.metaKey) return;
    if (event.target instanceof Element && event.target.closest('input, button, label')) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    page.leaveTo.focus();
  }

  window.addEventListener('keydown', onKeyDown, { capture: true });

  function detach() {
    attached = false;
    cancelAnimationFrame(frameRequested);
    frameRequested = 0;
    window.removeEventListener('keydown', onKeyDown, { capture: true });
  }

  return { say, nameScreen, showScreenText, detach };
}
