// The page as a screen-reader user has it, after each step of the walk
// through the program (`walk` in screens.mjs): the canvas named after the screen, what
// the live regions said, the screen's text in the accessibility tree, the
// field for typed text only while the program reads text, and axe-core's
// rules over the whole page; and the way out of the canvas by the keyboard.
import { accessibilityTree, axeViolations, liveText, nextFrame, treeText } from './accessibility.mjs';
import { press } from './browser.mjs';
import { openPage, report } from './screens.mjs';

// A line as a reader reads it: words of ASCII's and the Latin letters'
// characters (U+00A1..U+017F, the Czech letters among them), one space
// between them; no frames, shades, arrows or other pictures.
const readableLine = /^[!-~\u00A1-\u017F]+( [!-~\u00A1-\u017F]+)*$/u;

// What a screen reader has of the screen after each step of `walk`, by the
// step's `what`: `screen` the screen's name in the canvas's accessible name,
// `said` texts in the live regions, `notSaid` texts nowhere in the page any
// more, `live` all that each live region holds (an assertive utterance
// interrupts whatever is being said, polite or assertive, and replaces it),
// `lines` beginnings of lines of the screen's text, `typing` whether the
// field for typed text is there.
const menuLines = ['Periodic table', 'Formulae of organic substances', 'Info about the program', 'Quit'];
const heard = {
  'the main menu': { screen: 'Main menu', said: ['Periodic table, 1 of 4'], lines: menuLines },
  // Each move replaces what the move before it said.
  'the periodic table walked to iron': {
    screen: 'Periodic table',
    said: ['Iron, Fe, 26'],
    notSaid: ['Manganese'],
    lines: ['Iron, Fe, 26'],
  },
  "iron's element box": {
    screen: 'Element description',
    said: ['Melting point 1538 degrees Celsius', 'Density 7874 kilograms per cubic metre'],
    live: { polite: '' },
    lines: ['Brief description of the selected element', 'Melting point: 1538', 'Density: 7874'],
  },
  'the main menu after the table': { screen: 'Main menu', said: ['Periodic table, 1 of 4'], lines: menuLines },
  'the substance list': {
    screen: 'Organic substances',
    said: ['1-butanol, 1 of 179'],
    lines: ['Choose a substance', '1-butanol'],
  },
  'the list found "caf"': {
    screen: 'Organic substances',
    said: ['caffeine, 60 of 179'],
    live: { assertive: 'Found: caffeine, 60 of 179', polite: '' },
    lines: ['caffeine', 'carbamide'],
  },
  "caffeine's formula": { screen: 'Structural formula', said: ['CAFFEINE', 'return to the list'], lines: ['CAFFEINE'] },
  'a Czech letter typed into the search field': { said: ['ě'], lines: ['ě'], typing: true },
  'the screen after Quit': {
    said: ['End of Elemarium'],
    live: { assertive: 'End of Elemarium.', polite: '' },
    lines: [],
  },
};

// Checks what a screen reader has after a step of the walk.
export async function hearingCase(page, { what }) {
  const expected = heard[what];
  if (!expected) {
    report(false, `${what}: what a screen reader has of it is written down`);
    return;
  }
  await nextFrame(page);
  const tree = await accessibilityTree(page);
  if (expected.screen) {
    const canvas = tree.find((node) => node.role === 'application');
    const name = canvas ? canvas.name : '(no application in the tree)';
    report(name === `Elemarium \u2014 ${expected.screen}`, `${what}: the canvas is named after the screen`, name);
  }
  const said = liveText(tree);
  for (const text of expected.said) {
    report(
      said.polite.includes(text) || said.assertive.includes(text),
      `${what}: the live regions say "${text}"`,
      JSON.stringify(said),
    );
  }
  const lines = treeText(tree).split('\n');
  const regions = await page.evaluate(() => ({
    assertive: document.getElementById('said-assertive').textContent,
    polite: document.getElementById('said-polite').textContent,
  }));
  for (const [region, text] of Object.entries(expected.live || {})) {
    report(regions[region] === text, `${what}: the ${region} live region holds "${text}" alone`, regions[region]);
  }
  for (const text of expected.notSaid || []) {
    report(!lines.some((line) => line.includes(text)), `${what}: the page no longer says "${text}"`);
  }
  for (const line of expected.lines) {
    report(
      lines.some((shown) => shown.startsWith(line)),
      `${what}: a line of the screen's text begins "${line}"`,
    );
  }
  const screenLines = await page.$$eval('#screen-text div p', (shown) => shown.map((line) => line.textContent));
  const unread = screenLines.filter((line) => !readableLine.test(line));
  report(
    unread.length === 0,
    `${what}: the screen's text holds words alone, no pictures or runs of blanks`,
    unread.join(' | '),
  );
  const typing = tree.some((node) => node.role === 'textbox' && node.name === 'Text for the program');
  report(
    typing === Boolean(expected.typing),
    `${what}: the field for typed text is ${expected.typing ? '' : 'not '}in the accessibility tree`,
  );
  const violations = await axeViolations(page);
  report(violations.length === 0, `${what}: axe-core finds no violation`, JSON.stringify(violations));
}

// No keyboard trap: Tab stays with the program, Ctrl+. moves the keyboard to
// the data files' pickers, which Tab walks and Shift+Tab leaves back to the
// canvas. Of all that the program gets Ctrl pressed and let go: nothing of
// the Period key, nor of the keys that walk the page.
export async function keyboardWayOutCase(browser, url) {
  const page = await openPage(browser, url);
  const focused = () =>
    page.evaluate(() => {
      const element = document.activeElement;
      return element.id || (element.closest('label') ? element.closest('label').dataset.file : element.tagName);
    });
  const received = () => page.evaluate(() => window.elemarium.received.keys.map((event) => event.code).join(' '));
  const forget = () =>
    page.evaluate(() => {
      window.elemarium.received.keys.length = 0;
    });
  report((await focused()) === 'screen', 'the canvas has the keyboard when the page opens', await focused());
  await forget();
  await press(page, 'Tab');
  report(
    (await focused()) === 'screen' && (await received()) === 'Tab Tab',
    'Tab goes to the program and stays there',
    `${await focused()}; the program got: ${await received()}`,
  );
  await forget();
  await page.keyboard.press('Control+Period');
  report(
    (await focused()) === 'prvkyus.dat',
    "Ctrl+. moves the keyboard to the element data's picker",
    await focused(),
  );
  await page.keyboard.press('Tab');
  report((await focused()) === 'vzorceus.ndx', "Tab moves on to the substance list's picker", await focused());
  const tree = await accessibilityTree(page);
  for (const name of ['Element data (bundled)', 'Substance list (bundled)']) {
    report(
      tree.some((node) => node.role === 'button' && node.name === name),
      `the picker "${name}" is named in the accessibility tree`,
    );
  }
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  report((await focused()) === 'screen', 'Shift+Tab brings the keyboard back to the canvas', await focused());
  await press(page, 'ArrowDown');
  report(
    (await received()) === 'ControlLeft ControlLeft ArrowDown ArrowDown',
    'the program got Ctrl and the Down key after it, nothing of Ctrl+. or of the walk through the pickers',
    await received(),
  );
  await page.close();
}
