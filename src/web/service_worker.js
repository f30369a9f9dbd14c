// Keeps the page working offline after its first visit: its files are answered from a cache at
// once and fetched again behind it, so a newer copy on the server is in use from the next visit.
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
    const fresh = fetch(event.request).then((response) => {
      if (response.ok) cache.put(event.request, response.clone());
      return response;
    });
    if (!cached) return fresh;
    fresh.catch(() => {}); // offline: the cached copy stands
    return cached;
  }));
});
