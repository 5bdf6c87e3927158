// The page as an app that works without the network: registers the service
// worker beside the page (service_worker.js), which keeps every file of the
// site. When a new build's worker takes over a page that an older one
// served, the page starts again as the new build at once if the program has
// not yet been used (`untouched()`); otherwise the new build comes with the
// next visit.
function keepForOffline(untouched) {
  'use strict';
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const servedByOlderBuild = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (servedByOlderBuild && untouched()) location.reload();
  });
  navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' }).catch((error) => {
    console.warn('Elemarium will not work offline: ' + error.message);
  });
}
