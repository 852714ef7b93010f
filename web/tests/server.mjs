// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own static server: a folder on 127.0.0.1 (a free port), each
// file with its type and, when asked, the headers of the folder's _headers
// file as a static host applies them. It notes every path it is asked for.
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.otf': 'font/otf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// The rules of a _headers file: [{pattern, headers: [[name, value]]}], a path
// line (where "*" stands for anything) followed by its indented headers.
export function readHeadersFile(text) {
  const rules = [];
  for (const line of text.split('\n')) {
    if (!line.trim() || line.trimStart().startsWith('#')) continue;
    if (/^\s/.test(line)) {
      const colon = line.indexOf(':');
      rules.at(-1).headers.push([line.slice(0, colon).trim(), line.slice(colon + 1).trim()]);
    } else {
      const pattern = new RegExp(`^${line.trim().split('*').map((p) => p.replace(/[.+?^${}()|[\]\\]/g, '\\$&')).join('.*')}$`);
      rules.push({ pattern, headers: [] });
    }
  }
  return rules;
}

// Serves folder; with withHeaders, the headers of folder/_headers too; with
// dropHtml, as hosts with "pretty" addresses do: a page's address without
// ".html" (the folder's for index.html), the one with it redirected there.
// Resolves to {origin, requests (the paths asked for), stop(), answer(status)}:
// after answer(503) every request gets that status, as from a host that is
// down behind its front; answer(null) serves the files again.
export function serve(folder, { withHeaders = false, dropHtml = false } = {}) {
  const rules = withHeaders ? readHeadersFile(readFileSync(join(folder, '_headers'), 'utf8')) : [];
  const requests = [];
  let failing = null;
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(path);
    if (failing) {
      response.writeHead(failing, { 'Content-Type': 'text/plain' }).end('the host is down');
      return;
    }
    if (dropHtml && path.endsWith('.html')) {
      const pretty = path.replace(/(index)?\.html$/, '');
      response.writeHead(308, { Location: pretty }).end();
      return;
    }
    const served = dropHtml && !extname(path) && !path.endsWith('/') ? `${path}.html` : path;
    const file = normalize(join(folder, served.endsWith('/') ? `${served}index.html` : served));
    let body = null;
    try {
      if (file.startsWith(normalize(folder)) && statSync(file).isFile()) body = readFileSync(file);
    } catch {
      body = null;
    }
    if (!body) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    for (const rule of rules) {
      if (rule.pattern.test(path)) rule.headers.forEach(([k, v]) => response.setHeader(k, v));
    }
    response.setHeader('Content-Type', TYPES[extname(file)] ?? 'application/octet-stream');
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({
      origin: `http://127.0.0.1:${server.address().port}`,
      requests,
      answer: (status) => { failing = status; },
      stop: () => new Promise((done) => {
        server.close(done);
        server.closeAllConnections();
      }),
    }));
  });
}
