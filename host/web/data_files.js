// The checks a user's data file passes before the program gets it. What is
// plainly no data file of the program is refused with a sentence that says
// why: a file larger than any real one, or one with bytes that no text file
// holds (named by its kind where its first bytes tell it). A text file of
// any shape passes: the program reads it as the desktop program would.
const dataFiles = (function () {
  'use strict';
  // The bundled files are under 10 kB; a full one would not reach 100 kB.
  const limitBytes = 1 << 20;

  // Kinds of files that are no text, by their first bytes, as people meet them.
  const signatures = [
    { bytes: [0x89, 0x50, 0x4e, 0x47], kind: 'a PNG picture' },
    { bytes: [0xff, 0xd8, 0xff], kind: 'a JPEG picture' },
    { bytes: [0x47, 0x49, 0x46, 0x38], kind: 'a GIF picture' },
    { bytes: [0x25, 0x50, 0x44, 0x46], kind: 'a PDF document' },
    { bytes: [0x50, 0x4b, 0x03, 0x04], kind: 'a ZIP archive (or an office document)' },
    { bytes: [0x1f, 0x8b], kind: 'a gzip archive' },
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
    const megabytes = (size / limitBytes).toFixed(1);
    return fileName + ' is ' + megabytes + ' MB: no data file of Elemarium is larger than 1 MB.';
  }

  // Why the bytes of a file are refused; '' when they may go to the program.
  function contentRefusal(fileName, bytes) {
    const at = bytes.findIndex((b) => b < 0x20 && !textControls.has(b));
    if (at < 0) return '';
    const known = signatures.find((s) => s.bytes.length <= bytes.length && s.bytes.every((b, i) => bytes[i] === b));
    if (known) return fileName + ' is ' + known.kind + ', not a text file.';
    return fileName + ' is not a text file: its byte ' + (at + 1) + ' is ' + hex(bytes[at]) +
           ', which no text file holds.';
  }

  return { sizeRefusal: sizeRefusal, contentRefusal: contentRefusal };
})();
