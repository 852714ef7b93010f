// SPDX-License-Identifier: GPL-3.0-or-later
// Finishes the built page (Node, no packages).
//
//   node assemble.mjs page PAGE_DIR WORKER
//     writes the web app manifest and the service worker (WORKER, the
//     worker's source, with this version's files filled in) into PAGE_DIR.
//   node assemble.mjs dist PAGE_DIR WORKER DIST_DIR [ADDRESS]
//     copies the finished page to DIST_DIR ready for a static host: every
//     file but the HTML, the worker and the licence carries a hash of its
//     content in its name (name.0123456789abcdef.ext, so hosts may cache it
//     for ever) and the files refer to each other by these names; the worker
//     keeps the hashed files; _headers and nginx-location.conf give the HTTP
//     headers a host should send. ADDRESS, the page's public address, makes
//     the link preview's image address absolute, as some previewers want.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';

const WORKER = 'sw.js';
const MANIFEST = 'lumigram.webmanifest';
const HTML = ['index.html', 'embed.html'];
// Files of the page the worker does not keep: the link preview's image, which
// only previewers fetch, and the font's licence, which the page never reads.
const NOT_KEPT = ['sample-card.png', 'Z003-LICENSE.txt'];
// Files that keep their names in the distribution: the addresses people and
// browsers start from, and the licence.
const PLAIN_NAMES = [...HTML, WORKER, 'Z003-LICENSE.txt'];
// Files whose text names other files.
const TEXT = ['.html', '.js', '.mjs', '.css', '.webmanifest'];
// A hashed name's hash: 16 hex digits of the content's SHA-256.
const HASH_DIGITS = 16;
const HASHED = `\\.[0-9a-f]{${HASH_DIGITS}}\\.`;
const FOR_EVER = 'public, max-age=31536000, immutable';
const EVERY_TIME = 'no-cache';

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, HASH_DIGITS);
const isText = (name) => TEXT.includes(extname(name));

function fail(why) {
  console.error(`assemble.mjs: ${why}`);
  process.exit(1);
}

// The page's files (no folders, no dot files), sorted.
function filesOf(folder) {
  return readdirSync(folder, { withFileTypes: true })
    .filter((e) => e.isFile() && !e.name.startsWith('.')).map((e) => e.name).sort();
}

// The content of an attribute of the first tag in html that has the other
// given attribute, e.g. the content of <meta name="theme-color">.
function attributeOf(html, [key, value], wanted) {
  const tag = new RegExp(`<meta[^>]*\\b${key}="${value}"[^>]*>`).exec(html)?.[0];
  const found = tag && new RegExp(`\\b${wanted}="([^"]*)"`).exec(tag)?.[1];
  if (!found) fail(`index.html has no <meta ${key}="${value}" ${wanted}="…">`);
  return found;
}

// The web app manifest: what a phone's home screen shows for the page.
function manifest(folder) {
  const html = readFileSync(join(folder, 'index.html'), 'utf8');
  const css = readFileSync(join(folder, 'lumigram.css'), 'utf8');
  const paper = /--paper:\s*(#[0-9a-f]+)/i.exec(css)?.[1] ?? fail('lumigram.css has no --paper colour');
  return `${JSON.stringify({
    id: 'index.html',
    name: 'Lumigram',
    short_name: 'Lumigram',
    description: attributeOf(html, ['name', 'description'], 'content'),
    start_url: 'index.html',
    scope: './',
    display: 'standalone',
    background_color: paper,
    theme_color: attributeOf(html, ['name', 'theme-color'], 'content'),
    icons: [
      { src: 'lumigram.svg', sizes: 'any', type: 'image/svg+xml' },
      { src: 'lumigram-192.png', sizes: '192x192', type: 'image/png' },
      { src: 'lumigram-512.png', sizes: '512x512', type: 'image/png' },
    ],
  }, null, 2)}\n`;
}

// The worker's source with the version and the files to keep written in.
function worker(source, version, files) {
  const filled = source
    .replace(/^const VERSION = '';$/m, `const VERSION = '${version}';`)
    .replace(/^const FILES = \[\];$/m, `const FILES = ${JSON.stringify(files)};`);
  if (!filled.includes(version) || filled.includes('const FILES = [];')) {
    fail('the worker has no lines "const VERSION = \'\';" and "const FILES = [];" to fill in');
  }
  return filled;
}

// The files the worker keeps (names: the page's file names, and what each is
// called in folder), and a version that changes with any of them.
function kept(folder, names = new Map(filesOf(folder).map((f) => [f, f]))) {
  const files = [...names].filter(([f]) => f !== WORKER && !NOT_KEPT.includes(f)).map(([, shown]) => shown).sort();
  const all = createHash('sha256');
  for (const f of files) all.update(f).update('\0').update(readFileSync(join(folder, f))).update('\0');
  return { files, version: all.digest('hex').slice(0, HASH_DIGITS) };
}

function assemblePage(folder, workerSource) {
  writeFileSync(join(folder, MANIFEST), manifest(folder));
  const { files, version } = kept(folder);
  writeFileSync(join(folder, WORKER), worker(readFileSync(workerSource, 'utf8'), version, files));
}

const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A file's text with every quoted reference to another of the page's files
// ("name", 'name', './name', "url(name)") replaced by that file's new name.
function renamed(text, { pattern, names }) {
  return text.replace(pattern, (whole, before, name) => `${before}${names.get(name)}`);
}

function hashedName(name, bytes) {
  // The engine's ES module as .js: every host sends .js as JavaScript, not
  // every host knows .mjs.
  const ext = extname(name) === '.mjs' ? '.js' : extname(name);
  return `${name.slice(0, -extname(name).length)}.${hashOf(bytes)}${ext}`;
}

// The new names of the page's files, each file's hash taken after the names
// it refers to are replaced (so a change anywhere changes the names of the
// files that lead to it).
function hashedNames(folder, files) {
  const toRename = files.filter((f) => !PLAIN_NAMES.includes(f));
  const names = new Map(PLAIN_NAMES.map((f) => [f, f]));
  const pattern = new RegExp(`(["'(/])(${toRename.map(escape).join('|')})(?=["')?#])`, 'g');
  const refersTo = (text) => [...text.matchAll(pattern)].map((m) => m[2]);
  const resolving = new Set();
  const resolve = (name) => {
    if (names.has(name)) return;
    if (resolving.has(name)) fail(`${name} refers back to itself through other files`);
    resolving.add(name);
    let bytes = readFileSync(join(folder, name));
    if (isText(name)) {
      const text = bytes.toString('utf8');
      refersTo(text).forEach(resolve);
      bytes = Buffer.from(renamed(text, { pattern, names }));
    }
    names.set(name, hashedName(name, bytes));
  };
  files.forEach(resolve);
  return { pattern, names };
}

// The Content-Security-Policy of a page's meta tag.
function policyOf(html) {
  return attributeOf(html, ['http-equiv', 'Content-Security-Policy'], 'content');
}

// The headers as Netlify and Cloudflare Pages read them (_headers): the
// policy and a few safe defaults everywhere, no caching for what keeps its
// name, caching for ever for hashed files.
function headersFile(policy, plain, hashed) {
  const block = (path, headers) => [path, ...headers.map(([k, v]) => `  ${k}: ${v}`)].join('\n');
  return `${[
    '# The HTTP headers of the Lumigram page, for hosts that read _headers files.',
    block('/*', everywhere(policy)),
    block('/', [['Cache-Control', EVERY_TIME]]),
    ...plain.map((f) => block(`/${f}`, [['Cache-Control', EVERY_TIME]])),
    // Hosts that drop ".html" from addresses serve the pages there too.
    ...plain.filter((f) => HTML.includes(f)).map((f) => block(`/${f.slice(0, -'.html'.length)}`,
      [['Cache-Control', EVERY_TIME]])),
    ...hashed.map((f) => block(`/${f}`, [['Cache-Control', FOR_EVER]])),
  ].join('\n')}\n`;
}

function everywhere(policy) {
  return [
    ['Content-Security-Policy', policy],
    ['X-Content-Type-Options', 'nosniff'],
    ['Referrer-Policy', 'no-referrer'],
  ];
}

// The same headers as an nginx location (add_header in a nested location
// replaces the outer ones, so each location says them all), with the types
// of the page's files, which not every nginx's mime.types knows.
function nginxLocation(policy) {
  const lines = (cache, indent) => [...everywhere(policy), ['Cache-Control', cache]]
    .map(([k, v]) => `${indent}add_header ${k} "${v}" always;`).join('\n');
  return `# The Lumigram page in nginx: put this in a server block and point root (or
# alias) at the folder holding these files. HTML, the service worker and the
# licence are asked for again every time; hashed file names are kept for ever.
location / {
    types {
        text/html html;
        text/javascript js;
        text/css css;
        application/wasm wasm;
        font/otf otf;
        image/png png;
        image/svg+xml svg;
        application/manifest+json webmanifest;
        text/plain txt;
    }
    try_files $uri $uri/ =404;
${lines(EVERY_TIME, '    ')}
    location ~ "${HASHED}[a-z0-9]+$" {
${lines(FOR_EVER, '        ')}
    }
}
`;
}

function assembleDist(folder, workerSource, dist, address) {
  const files = filesOf(folder).filter((f) => f !== WORKER);
  const renaming = hashedNames(folder, files);
  const { names } = renaming;
  rmSync(dist, { recursive: true, force: true });
  mkdirSync(dist, { recursive: true });
  for (const f of files) {
    if (isText(f)) {
      let text = renamed(readFileSync(join(folder, f), 'utf8'), renaming);
      if (address && f === 'index.html') text = absolutePreview(text, address);
      writeFileSync(join(dist, names.get(f)), text);
    } else {
      copyFileSync(join(folder, f), join(dist, names.get(f)));
    }
  }
  const { files: keep, version } = kept(dist, new Map(files.map((f) => [f, names.get(f)])));
  writeFileSync(join(dist, WORKER), worker(readFileSync(workerSource, 'utf8'), version, keep));
  const policy = policyOf(readFileSync(join(dist, 'index.html'), 'utf8'));
  const plain = filesOf(dist).filter((f) => PLAIN_NAMES.includes(f));
  const hashed = filesOf(dist).filter((f) => new RegExp(`${HASHED}[a-z0-9]+$`).test(f));
  writeFileSync(join(dist, '_headers'), headersFile(policy, plain, hashed));
  writeFileSync(join(dist, 'nginx-location.conf'), nginxLocation(policy));
}

// index.html with the link preview's image at its absolute address and the
// page's own address, as Open Graph asks.
function absolutePreview(html, address) {
  const base = address.endsWith('/') ? address : `${address}/`;
  return html.replace(/(<meta property="og:image" content=")([^"]*)(">)/, (w, a, image, b) =>
    `${a}${new URL(image, base)}${b}\n<meta property="og:url" content="${new URL('index.html', base)}">`);
}

const [mode, ...args] = process.argv.slice(2);
if (mode === 'page' && args.length === 2) assemblePage(args[0], args[1]);
else if (mode === 'dist' && (args.length === 3 || args.length === 4)) assembleDist(...args);
else fail('usage: assemble.mjs page PAGE_DIR WORKER | dist PAGE_DIR WORKER DIST_DIR [ADDRESS]');
