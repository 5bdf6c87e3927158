// Serves a folder of static files on 127.0.0.1, as any static server would
// serve the page, with a page's Content-Security-Policy (that of its meta
// element) sent as a header as well: node host/web/serve.mjs FOLDER [PORT].
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// The headers of a file: its type, and for a page the policy of its meta element.
function headersFor(file, body) {
  const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream' };
  const meta =
    extname(file) === '.html' &&
    body.toString('utf8').match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  if (meta) headers['Content-Security-Policy'] = meta[1];
  return headers;
}

// Starts serving `folder` on `port` (0: any free port); resolves to the server.
export function serveFolder(folder, port) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if ((request.method !== 'GET' && request.method !== 'HEAD') || !file.startsWith(root + sep)) {
        response.writeHead(404).end();
        return;
      }
      const body = await readFile(file);
      response.writeHead(200, headersFor(file, body));
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8000'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serveFolder(folder, Number(port));
  console.log(`Serving ${folder} on http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
}
