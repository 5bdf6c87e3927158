// The whole program in a real browser: the page in Debian's chromium, keys
// pressed, the mouse clicked and the screen tapped as a person does it, each
// screen compared pixel for pixel with the headless host's picture after the
// same keys (or the keys a click stands for); on the way by the keys, what a
// screen reader has of each screen (hearing.mjs).
//   node tests/web/browser_test.mjs SITE_FOLDER HEADLESS_PROGRAM DATA_FOLDER OUT_FOLDER
import { clickAt, pagePoint, press, startBrowser, tapAt, waitForState } from './browser.mjs';
import { hearingCase, keyboardWayOutCase } from './hearing.mjs';
import {
  compareScreen,
  finish,
  headlessPictures,
  ironKeys,
  oddText,
  openPage,
  places,
  report,
  useHeadless,
  walk,
  walkThrough,
} from './screens.mjs';

const [site, headless, dataFolder, outFolder] = process.argv.slice(2);

const onScreenKeyboardFocused = (page) => page.evaluate(() => document.activeElement instanceof HTMLInputElement);

// The same way with the mouse, each step's clicks against the keys they stand for.
const mouseWalk = [
  {
    what: 'a click on a main-menu entry opens it as its hotkey does',
    act: (page) => clickAt(page, places.periodicTable),
    script: 'p',
  },
  {
    what: 'a click on a cell of the table moves the cursor there',
    act: (page) => clickAt(page, places.iron),
    script: ironKeys,
  },
  {
    what: 'a second click on the cell opens its element box',
    act: (page) => clickAt(page, places.iron),
    script: 'Enter',
  },
  {
    what: 'a click closes the element box, a right click leaves the table',
    act: async (page) => {
      await clickAt(page, places.iron);
      await clickAt(page, places.iron, 'right');
    },
    script: 'x Esc',
  },
  { what: 'the substance list by a click', act: (page) => clickAt(page, places.formulae), script: 'f' },
  {
    what: 'a click on the status line\'s "F7 - Search" opens the search field',
    act: async (page) => {
      await clickAt(page, places.searchKey);
      await clickAt(page, places.listTitle);
      report(
        !(await onScreenKeyboardFocused(page)),
        "a mouse click on the search field's screen brings up no keyboard",
      );
    },
    script: 'F7',
    blinks: true,
  },
  {
    what: 'a turn of the wheel moves the bar three rows',
    act: async (page) => {
      await press(page, 'Escape');
      const { x, y } = await pagePoint(page, places.listRow5);
      await page.mouse.move(x, y);
      await page.mouse.wheel(0, 100);
      await waitForState(page, 'waiting');
    },
    script: 'Esc Down Down Down',
  },
  {
    what: 'a click on the window title does nothing, a double click on a row opens its formula',
    act: async (page) => {
      await clickAt(page, places.listTitle);
      const { x, y } = await pagePoint(page, places.listRow5);
      await page.mouse.dblclick(x, y);
      await waitForState(page, 'waiting');
    },
    script: 'Down Enter',
  },
  {
    what: 'a click closes the formula, a right click leaves the list',
    act: async (page) => {
      await clickAt(page, places.formula);
      await clickAt(page, places.listRow5, 'right');
    },
    script: 'x Esc',
  },
];

// The same way with a finger: a tap is one press; on the search field's
// screen a tap brings up the on-screen keyboard, whose characters, Backspace
// and Enter go into the field.
const touchWalk = [
  { what: 'a tap on a main-menu entry', act: (page) => tapAt(page, places.periodicTable), script: 'p' },
  {
    what: 'a tap on a cell presses once: the cursor moves there',
    act: (page) => tapAt(page, places.iron),
    script: ironKeys,
  },
  {
    what: 'a tap on the status line\'s "F7 - Search" opens the search field',
    act: async (page) => {
      await press(page, 'Escape');
      await tapAt(page, places.formulae);
      await tapAt(page, places.searchKey);
    },
    script: 'Esc f F7',
    blinks: true,
  },
  {
    what: 'the on-screen keyboard types into the search field',
    act: async (page) => {
      await tapAt(page, places.listTitle);
      report(
        await onScreenKeyboardFocused(page),
        "a tap on the search field's screen brings up the on-screen keyboard",
      );
      await page.keyboard.insertText('cafe');
      // Backspace as an on-screen keyboard gives it: a character gone from the field.
      await page.evaluate(() => {
        const field = document.activeElement;
        field.value = field.value.slice(0, -1);
        field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
      });
      await waitForState(page, 'waiting');
    },
    script: '"caf"',
    blinks: true,
  },
  {
    what: "the on-screen keyboard's Enter searches",
    act: async (page) => {
      await page.evaluate(() => {
        const enter = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true });
        document.activeElement.dispatchEvent(enter);
      });
      await waitForState(page, 'waiting');
      report(!(await onScreenKeyboardFocused(page)), 'the on-screen keyboard goes once the search field has closed');
    },
    script: 'Enter',
  },
];

// A user's data file chosen with its picker: the program starts again with
// it, and shows what the desktop shows for the same file.
async function userFileCase(browser, url, what, name, bytes, steps) {
  const pictures = headlessPictures(what.replace(/\W+/g, '-'), steps, { [name]: bytes });
  const page = await openPage(browser, url);
  await page.setInputFiles(`label[data-file="${name}"] input`, {
    name,
    mimeType: 'application/octet-stream',
    buffer: bytes,
  });
  await page.waitForFunction(
    (file) => document.querySelector(`label[data-file="${file}"] span`).textContent.startsWith('(your file'),
    name,
  );
  await waitForState(page, 'waiting');
  await walkThrough(
    page,
    steps.map((step) => ({ ...step, what: `${what}: ${step.what}` })),
    pictures,
  );
  await page.close();
}

// ?table=today: the program starts with today's table of 118 elements, as
// --table today starts it on the desktop; T and C work on it as there.
async function todaysTableCase(browser, url) {
  const steps = [
    { what: "?table=today: today's table", codes: ['KeyP'], script: 'p' },
    { what: '?table=today: coloured by electronegativity', codes: ['KeyC', 'KeyC', 'KeyC'], script: 'c c c' },
    { what: '?table=today: T, the table of 112 elements', codes: ['KeyT'], script: 't' },
  ];
  const pictures = headlessPictures('todays-table', [walk[0], ...steps], {}, ['--table', 'today']).slice(1);
  const page = await openPage(browser, `${url}?table=today`);
  await walkThrough(page, steps, pictures);
  await page.close();
}

// Both data files dropped on the page at once: the program starts again
// once, with both in force.
async function dropBothCase(browser, url) {
  const files = { 'prvkyus.dat': oddText(4000), 'vzorceus.ndx': Buffer.alloc(0) };
  const steps = [walk[0], walk[1], { what: 'the empty substance list', codes: ['Escape', 'KeyF'], script: 'Esc f' }];
  const pictures = headlessPictures('dropped-both', steps, files);
  const page = await openPage(browser, url);
  const startsBefore = await page.evaluate(() => window.elemarium.number);
  await page.evaluate(
    (dropped) => {
      const transfer = new DataTransfer();
      for (const [name, base64] of dropped) {
        transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
      }
      const drop = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
      document.getElementById('files').dispatchEvent(drop);
    },
    Object.entries(files).map(([name, bytes]) => [name, bytes.toString('base64')]),
  );
  await page.waitForFunction(() =>
    Array.from(document.querySelectorAll('#files label span')).every((span) =>
      span.textContent.startsWith('(your file'),
    ),
  );
  await waitForState(page, 'waiting');
  const starts = (await page.evaluate(() => window.elemarium.number)) - startsBefore;
  report(starts === 1, 'both data files dropped at once start the program again once', `${starts} starts`);
  await walkThrough(
    page,
    steps.map((step) => ({ ...step, what: `both files dropped: ${step.what}` })),
    pictures,
  );
  await page.close();
}

// On the main menu: a click on the black bar beside the picture reaches no
// screen.
async function barCase(page) {
  const host = () => page.evaluate(() => ({ ...window.elemarium.timing }));
  const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  report(box.left >= 20, 'the page shows bars beside the picture', `the picture starts at x ${box.left}`);
  const before = await host();
  await page.mouse.click(box.left / 2, box.top + box.height * 0.4);
  await page.mouse.click(box.left / 2, box.top + box.height * 0.4, { button: 'right' });
  report(
    (await host()).lastPointerAt === before.lastPointerAt,
    'a click on the bar beside the picture presses nothing',
  );
  const [menu] = headlessPictures('bar', [walk[0]]);
  await compareScreen(page, menu, 'the main menu after clicks on the bar');
}

// The arrow pointer over the canvas, on a page whose clock the test runs
// forward: it shows while the mouse is used and hides 3 seconds after a key
// press, not before; a finger's tap does not bring it back, a mouse move
// does, and a mouse move before the 3 seconds are up keeps it shown.
async function arrowCase(browser, url) {
  const context = await browser.newContext({ hasTouch: true });
  const page = await openPage(context, url, (opened) => opened.clock.install());
  const arrowShown = () => page.evaluate(() => getComputedStyle(document.getElementById('screen')).cursor !== 'none');
  // Whether the arrow comes to show (or hide) within a little while.
  const arrowBecomes = (shown) =>
    page
      .waitForFunction(
        (wanted) => (getComputedStyle(document.getElementById('screen')).cursor !== 'none') === wanted,
        shown,
        { timeout: 2000, polling: 50 },
      )
      .then(
        () => true,
        () => false,
      );
  const { x, y } = await pagePoint(page, places.listTitle);
  const moveMouse = async () => {
    await page.mouse.move(x, y);
    await page.mouse.move(x + 8, y + 8);
  };
  const pointerTaken = () => page.evaluate(() => window.elemarium.received.pointer.length);

  await moveMouse();
  report(await arrowShown(), 'the arrow shows while the mouse is used');
  await press(page, 'ArrowDown');
  await page.clock.fastForward(2500);
  report(await arrowShown(), 'the arrow still shows 2.5 seconds after a key press');
  await page.clock.fastForward(1000);
  report(await arrowBecomes(false), 'the arrow hides 3 seconds after a key press');

  const tapsBefore = await pointerTaken();
  await tapAt(page, places.listTitle);
  await page.waitForFunction((before) => window.elemarium.received.pointer.length > before, tapsBefore);
  report(!(await arrowShown()), "a finger's tap does not show the arrow");
  await moveMouse();
  report(await arrowBecomes(true), 'the arrow shows again when the mouse moves');

  await press(page, 'ArrowUp');
  await moveMouse();
  await page.waitForFunction(() => !window.elemarium.devices.pointer.pending());
  await page.clock.fastForward(4000);
  report(await arrowShown(), 'a mouse move within the 3 seconds keeps the arrow shown');
  await context.close();
}

async function main() {
  useHeadless(headless, dataFolder, outFolder);
  const { url, browser, close } = await startBrowser(site);
  try {
    await walkThrough(await openPage(browser, url), walk, headlessPictures('walk', walk), hearingCase);
    await keyboardWayOutCase(browser, url);

    const mousePage = await openPage(browser, url);
    await walkThrough(mousePage, mouseWalk, headlessPictures('mouse', [walk[0], ...mouseWalk]).slice(1));
    await barCase(mousePage);
    await mousePage.close();
    await arrowCase(browser, url);

    const touch = await browser.newContext({ hasTouch: true });
    await walkThrough(
      await openPage(touch, url),
      touchWalk,
      headlessPictures('touch', [walk[0], ...touchWalk]).slice(1),
    );
    await touch.close();

    const table = walk.slice(1, 3);
    await userFileCase(browser, url, 'element data of an odd shape', 'prvkyus.dat', oddText(4000), [walk[0], ...table]);
    const list = [walk[0], walk[4]];
    await userFileCase(browser, url, 'an empty substance list', 'vzorceus.ndx', Buffer.alloc(0), list);
    await userFileCase(browser, url, 'a long substance list of odd text', 'vzorceus.ndx', oddText(900 << 10), [
      ...list,
      walk[5],
    ]);
    await dropBothCase(browser, url);
    await todaysTableCase(browser, url);

    const withoutWasm = await browser.newPage();
    await withoutWasm.addInitScript(() => {
      delete window.WebAssembly;
    });
    await withoutWasm.goto(url);
    const sentence = await withoutWasm.textContent('#message');
    report(sentence.includes('needs a browser with WebAssembly'), 'a browser without WebAssembly is told so', sentence);

    const noScripts = await browser.newContext({ javaScriptEnabled: false });
    const plain = await noScripts.newPage();
    await plain.goto(url);
    const text = await plain.textContent('body');
    report(text.includes('needs JavaScript'), 'a browser with scripts off is told so');
    await noScripts.close();
  } finally {
    await close();
  }
  finish();
}

await main();
