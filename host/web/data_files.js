// The PC's data files as the user gives them: chosen with a picker or
// dropped on the page, checked, and held by the program in place of the
// bundled ones; the program starts again with them, once for all the files
// of one drop. What is plainly no data file of the program is refused with a
// sentence that says why, and the files in force stay: a file larger than
// any real one, or one with bytes that no text file holds (named by its kind
// where its first bytes tell it). A text file of any shape passes: the
// program reads it as the desktop program would. Every sentence is in the
// page's language.
import { decimal, noop, pageText } from './language.js';

// The bundled files are under 10 kB; a full one would not reach 100 kB.
const limitBytes = 1 << 20;

// Kinds of files that are no text, by their first bytes, as people meet them.
const signatures = [
  // TRANSLATORS: what a file the page refuses is, in "{1} is {2}, not a text file."
  { bytes: [0x89, 0x50, 0x4e, 0x47], kind: noop('a PNG picture') },
  { bytes: [0xff, 0xd8, 0xff], kind: noop('a JPEG picture') },
  { bytes: [0x47, 0x49, 0x46, 0x38], kind: noop('a GIF picture') },
  { bytes: [0x25, 0x50, 0x44, 0x46], kind: noop('a PDF document') },
  { bytes: [0x50, 0x4b, 0x03, 0x04], kind: noop('a ZIP archive (or an office document)') },
  { bytes: [0x1f, 0x8b], kind: noop('a gzip archive') },
];

// Control bytes a text file may hold: tab, line feed, vertical tab, form
// feed, carriage return and the end-of-file mark of DOS.
const textControls = new Set([0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x1a]);

function hex(byte) {
  return '0x' + byte.toString(16).toUpperCase().padStart(2, '0');
}

// Why a file of `size` bytes is refused before it is read; '' when it is not.
function sizeRefusal(fileName, size) {
  if (size <= limitBytes) return '';
  return pageText(
    // TRANSLATORS: {1} is the file's name, {2} its size in megabytes.
    '{1} is {2} MB: no data file of Elemarium is larger than 1 MB.',
    fileName,
    decimal(size / limitBytes, 1),
  );
}

// Why the bytes of a file are refused; '' when they may go to the program.
function contentRefusal(fileName, bytes) {
  const at = bytes.findIndex((b) => b < 0x20 && !textControls.has(b));
  if (at < 0) return '';
  const known = signatures.find((s) => s.bytes.length <= bytes.length && s.bytes.every((b, i) => bytes[i] === b));
  // TRANSLATORS: {1} is the file's name, {2} what it is ("a PNG picture").
  if (known) return pageText('{1} is {2}, not a text file.', fileName, pageText(known.kind));
  return pageText(
    // TRANSLATORS: {1} is the file's name, {2} the number of a byte in it, {3} its value (0x00).
    '{1} is not a text file: its byte {2} is {3}, which no text file holds.',
    fileName,
    at + 1,
    hex(bytes[at]),
  );
}

// A file for the program's `name`: resolves to { name, entry } to hold, or
// { refusal } with the sentence that says why not.
async function checked(name, file) {
  const tooLarge = sizeRefusal(file.name, file.size);
  if (tooLarge) return { refusal: tooLarge };
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    // TRANSLATORS: {1} is the file's name.
    return { refusal: pageText('Could not read {1}: the browser cannot open it (a folder, or too large).', file.name) };
  }
  const refusal = contentRefusal(file.name, bytes);
  return refusal ? { refusal } : { name, entry: { fileName: file.name, bytes } };
}

// `labels`: the pickers, each a label with the program's name of its file
// (data-file), a span that tells the file in force and a file input;
// `bundledButton` brings the bundled files back; `say(sentence)` tells the
// user; `restart()` starts the program again with the files in force.
export function createDataFiles({ labels, bundledButton, say, restart }) {
  // The user's files by the program's name for them: { fileName, bytes } or
  // { fileName, directory: true }.
  const userFiles = {};

  // Which file is in force for each of the program's names.
  function describe(name) {
    const file = userFiles[name];
    // TRANSLATORS: after the name of a data file's picker, the file in force.
    if (!file) return pageText('(bundled)');
    // TRANSLATORS: {1} is the folder's name.
    if (file.directory) return pageText('(your folder {1})', file.fileName);
    // TRANSLATORS: {1} is the file's name, {2} its size in bytes.
    return pageText('(your file {1}, {2} bytes)', file.fileName, file.bytes.length);
  }

  function showChoices() {
    for (const label of labels) label.querySelector('span').textContent = describe(label.dataset.file);
    bundledButton.hidden = Object.keys(userFiles).length === 0;
  }

  // Holds the files that passed and starts the program again once, if any
  // did; says why each other was refused.
  function take(results) {
    const refusals = results.filter((result) => result.refusal).map((result) => result.refusal);
    const taken = results.filter((result) => result.entry);
    for (const { name, entry } of taken) userFiles[name] = entry;
    say(refusals.length > 0 ? [...refusals, pageText('The files in force stay.')].join(' ') : '');
    if (taken.length === 0) return;
    showChoices();
    restart();
  }

  // The slot a dropped file goes into: the label it was dropped on, or the
  // one its name belongs to.
  function slotFor(target, fileName) {
    const label = target instanceof Element ? target.closest('#files label') : null;
    if (label) return label.dataset.file;
    const lower = fileName.toLowerCase();
    return labels.some((l) => l.dataset.file === lower) ? lower : null;
  }

  // A dropped item: a file, or a folder (which the program finds empty).
  function dropped(item, target) {
    const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    const file = item.getAsFile();
    const fileName = entry ? entry.name : file.name;
    const name = slotFor(target, fileName);
    if (!name) {
      // TRANSLATORS: {1} is the dropped file's name; the quoted words are the pickers' names.
      return Promise.resolve({ refusal: pageText('Drop {1} on "Element data" or "Substance list".', fileName) });
    }
    if (entry && entry.isDirectory) return Promise.resolve({ name, entry: { fileName, directory: true } });
    return checked(name, file);
  }

  for (const label of labels) {
    const input = label.querySelector('input');
    input.addEventListener('change', () => {
      if (input.files.length > 0) checked(label.dataset.file, input.files[0]).then((result) => take([result]));
      input.value = '';
    });
  }

  bundledButton.addEventListener('click', () => {
    for (const name of Object.keys(userFiles)) delete userFiles[name];
    showChoices();
    restart();
  });

  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    for (const label of labels) label.classList.toggle('dropping', label.contains(event.target));
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    for (const label of labels) label.classList.remove('dropping');
    const items = Array.from(event.dataTransfer.items).filter((item) => item.kind === 'file');
    if (items.length > 0) Promise.all(items.map((item) => dropped(item, event.target))).then(take);
  });

  return {
    // The files for the program to hold: { name, bytes }, bytes null for a folder.
    list: () => Object.keys(userFiles).map((name) => ({ name, bytes: userFiles[name].bytes || null })),
    given: () => Object.keys(userFiles).length > 0,
  };
}
