// Keeps the page working offline after its first visit: its files are answered from a cache, and
// fetched again once the page has shown its first result (it asks), so that a newer copy on the
// server is in use from the next visit and fetching it never slows the page's start.
'use strict';

const CACHE = 'rescombo';
const PAGE_FILES = ['./', 'index.html', 'help.html', 'style.css', 'engine_start.js', 'page.js', 'network_drawing.js',
  'engine.js', 'engine.wasm', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PAGE_FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    // The address's settings do not change the file.
    const cached = await cache.match(event.request, { ignoreSearch: true });
    if (cached) return cached;
    // A file fetched once (the fewest values' solver) is kept too.
    const response = await fetch(event.request);
    if (response.ok) cache.put(event.request, response.clone());
    return response;
  }));
});

self.addEventListener('message', (event) => {
  if (event.data !== 'refresh') return;
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    const held = await cache.keys();
    await Promise.all(held.map((request) => fetch(request.url, { cache: 'no-cache' }).then((response) => {
      if (response.ok) return cache.put(request, response);
    }, () => {}))); // offline: the cached copy stands
  }));
});
