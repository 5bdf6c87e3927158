// Reads the PNG files the headless host writes (palette pictures of 1 to 8
// bits a pixel, or 8-bit RGB and RGBA), into RGBA.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Samples a pixel of each colour type: palette 1, RGB 3, RGBA 4.
const samplesOf = { 2: 3, 3: 1, 6: 4 };

export function readPng(path) {
  const file = readFileSync(path);
  let at = 8; // after the signature
  let width = 0;
  let height = 0;
  let depth = 0;
  let colourType = 0;
  let palette = null;
  const data = [];
  while (at < file.length) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [bitDepth, colour, , , interlace] = body.subarray(8, 13);
      depth = bitDepth;
      colourType = colour;
      const supported = colour === 3 ? [1, 2, 4, 8].includes(depth) : depth === 8 && samplesOf[colour];
      if (!supported || interlace !== 0) throw new Error(`${path}: not a palette, RGB or RGBA PNG this reader knows`);
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  if (colourType === 3 && !palette) throw new Error(`${path}: a palette picture without its palette`);
  const bitsPerPixel = depth * samplesOf[colourType];
  const stride = Math.ceil((width * bitsPerPixel) / 8);
  const step = Math.max(1, bitsPerPixel >> 3); // bytes back to the pixel on the left
  const raw = inflateSync(Buffer.concat(data));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= step ? rows[y * stride + x - step] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = x >= step && y > 0 ? rows[(y - 1) * stride + x - step] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      rows[y * stride + x] = (value + predictor) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = y * width + x;
      if (colourType === 3) {
        const bit = x * depth;
        const index = (rows[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        palette.copy(rgba, i * 4, index * 3, index * 3 + 3);
        rgba[i * 4 + 3] = 255;
      } else {
        const channels = samplesOf[colourType];
        rows.copy(rgba, i * 4, y * stride + x * channels, y * stride + x * channels + 3);
        rgba[i * 4 + 3] = channels === 4 ? rows[y * stride + x * channels + 3] : 255;
      }
    }
  }
  return { width, height, rgba };
}
