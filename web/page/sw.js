// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps this version of the page's own files so
// that the page opens offline and can be installed on a phone's home screen.
// It fetches nothing but these files; every other request goes to the network
// untouched. The HTML is asked of the network first (so a new version shows
// at once) and comes from the kept copy when the network fails or the host
// answers a server error (5xx); the other files are versioned and come from
// the kept copy.
//
// The version and the list of files are written in when the page is assembled.
const VERSION = '';
const FILES = [];
const HTML = ['index.html', 'embed.html'];
const CACHE_PREFIX = 'lumigram-';
const CACHE = `${CACHE_PREFIX}${VERSION}`;

// A response as the file itself: hosts that drop ".html" from addresses
// answer index.html with a redirect, and a redirected response cannot stand
// for a page the browser navigates to.
async function asFile(response) {
  if (!response.redirected) return response;
  const { status, statusText, headers } = response;
  return new Response(await response.blob(), { status, statusText, headers });
}

async function keepFiles() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map(async (name) => {
    const response = await fetch(name, { cache: 'no-cache' });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    await cache.put(name, await asFile(response));
  }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepFiles().then(() => self.skipWaiting()));
});

// Drops the files of earlier versions.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith(CACHE_PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The name of the page's file a request asks for (the folder itself is
// index.html, "embed" embed.html), or null when it asks for something else.
function ownFile(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (HTML.includes(`${name}.html`)) return `${name}.html`;
  return FILES.includes(name) ? name : null;
}

async function kept(name) {
  const cache = await caches.open(CACHE);
  return cache.match(name);
}

async function networkFirst(request, name) {
  let response;
  try {
    response = await fetch(request);
  } catch (error) {
    const copy = await kept(name);
    if (copy) return copy;
    throw error;
  }
  if (response.status < 500) return response;
  return (await kept(name)) ?? response;
}

async function keptFirst(request, name) {
  return (await kept(name)) ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const name = ownFile(event.request);
  if (!name) return;
  event.respondWith(HTML.includes(name) ? networkFirst(event.request, name) : keptFirst(event.request, name));
});
