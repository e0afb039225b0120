// The offline copy: every file of one build in a cache named after that build. A new build has a
// new name here, so the browser installs it beside the old one and drops the old one once it runs.
var CACHE = 'ravelune-@BUILD@';
var FILES = ['./', 'index.html', 'ravelune.js?v=@BUILD@', 'ravelune.wasm', 'ravelune.data', 'emblem.png',
             'icon-64.png', 'icon-256.png', 'icon-512.png', 'manifest.webmanifest'];

self.addEventListener('install', function (event) {
  // Past the browser's HTTP cache: the copy must be this build's files, not older ones.
  var fresh = FILES.map(function (file) { return new Request(file, { cache: 'reload' }); });
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(fresh); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('ravelune-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The build's own files come from the cache; anything else (and a file missing there) from the network.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request).then(function (hit) { return hit || fetch(event.request); });
  }));
});
