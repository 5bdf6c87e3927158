// The page for a screen reader, one for each instance of the program (see
// browser.h for the calls from C++): what the program says goes into two
// live regions, its screen's name into the canvas's accessible name, and the
// screen's text into a part of the page that cannot be seen, for reading
// line by line. Built into elemarium.js ahead of the program;
// `Module.accessibility` holds the page's elements:
//   { polite, assertive, screenText, leaveTo }
// the two live regions, the screen's text (a heading and a list of lines)
// and the control that the leaving key moves the keyboard to.
Module.elemariumSpeech = (function (canvas, page) {
  'use strict';
  const productName = 'Elemarium';
  // Ctrl+. moves the keyboard out of the canvas: the program keeps Tab, and
  // Ctrl with this key gives the PC nothing.
  const leavingKey = { code: 'Period', ctrl: true };
  // Frames, shades and blocks are drawn with characters a screen reader
  // would spell out one by one; the text of the screen leaves them out.
  const drawingCharacters = /[\u2500-\u25A0]/g;
  const heading = page.screenText.querySelector('h2');
  const lines = page.screenText.querySelector('div');
  let attached = true;
  let screenName = '';
  let textRows = null;        // the text screen's rows; null on a graphics screen
  let said = [];              // what the program said of the screen in its latest turn: { assertive, text }
  let turnOpen = false;       // the program is still running the turn that said the last utterance
  let frameRequested = 0;
  let shownText = null;       // the screen's text as last put on the page
  // For tools: when the last utterance reached a live region (performance.now()).
  const timing = { lastSaidAt: 0 };

  // A turn is what the program does between two waits: every utterance of
  // one turn belongs together, the next turn's first one replaces them.
  // (The program runs without a break from one wait to the next; a promise
  // settles only after it.)
  function startTurn() {
    turnOpen = true;
    said = [];
    Promise.resolve().then(() => {
      turnOpen = false;
    });
  }

  function paragraph(text) {
    const element = document.createElement('p');
    element.textContent = text;
    return element;
  }

  // A polite utterance replaces what the polite region still holds (a new
  // move of the focus makes the old one moot); assertive ones of the same
  // turn are read one after the other.
  function say(assertive, text) {
    if (!attached) return;
    const fresh = !turnOpen;
    if (fresh) startTurn();
    const last = said[said.length - 1];
    if (!assertive && last && !last.assertive) said.pop();
    said.push({ assertive: assertive, text: text });
    if (assertive && !fresh) page.assertive.append(paragraph(text));
    else (assertive ? page.assertive : page.polite).replaceChildren(paragraph(text));
    timing.lastSaidAt = performance.now();
    if (textRows === null) showSoon();
  }

  function nameScreen(name) {
    if (!attached) return;
    screenName = name;
    said = [];  // what was said belongs to the screen before
    canvas.setAttribute('aria-label', productName + ' \u2014 ' + name);
    showSoon();
  }

  // rows: the text screen's rows, one a line; null: a graphics screen,
  // whose text is what was said of it.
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
    // What was said, a sentence a line.
    if (textRows === null) return said.flatMap((utterance) => utterance.text.split(/(?<=\.)\s+/));
    return textRows.split('\n')
      .map((row) => row.replace(drawingCharacters, ' ').replace(/\s+/g, ' ').trim())
      .filter((row) => row !== '');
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

  function onKeyDown(event) {
    if (event.code !== leavingKey.code || event.ctrlKey !== leavingKey.ctrl || event.altKey || event.metaKey) return;
    if (event.target instanceof Element && event.target.closest('input, button, label')) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    page.leaveTo.focus();
  }

  window.addEventListener('keydown', onKeyDown);

  // This instance gives up the page: what it says and shows no longer
  // reaches it.
  function detach() {
    attached = false;
    cancelAnimationFrame(frameRequested);
    frameRequested = 0;
    window.removeEventListener('keydown', onKeyDown);
  }

  return {
    say: say,
    nameScreen: nameScreen,
    showScreenText: showScreenText,
    detach: detach,
    timing: timing,
  };
})(Module.canvas, Module.accessibility);
