// The data folder in the browser's storage (IndexedDB): read in before the game starts, written
// back whole after every replace the game makes. Without storage (private windows, no quota) the
// folder is made read-only, so the game runs and says that progress is not being saved.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('ravelune-storage');
  var refuse = function (why) {
    console.warn('Ravelune: no storage for saved progress (' + why + ')');
    Module.raveluneStorageMissing = true;
    FS.chmod(folder, 365);  // r-x: every write fails, so the game knows
    removeRunDependency('ravelune-storage');
  };
  if (typeof indexedDB === 'undefined') return refuse('IndexedDB is missing');
  try {
    FS.syncfs(true, function (err) {
      if (err) return refuse(err.message || String(err));
      removeRunDependency('ravelune-storage');
    });
  } catch (e) {
    refuse(e.message || String(e));
  }
});

// One write at a time; a replace during a write asks for one more after it, which then holds
// every change so far.
(function () {
  var writing = false, again = false, vanished = false;
  var write = function () {
    writing = true;
    again = false;
    FS.syncfs(false, function (err) {
      writing = false;
      // A file removed while the write was under way: the next write sees the folder as it is now.
      if (err && err.errno === 44 && !vanished) {
        vanished = true;
        again = true;
      } else if (err) {
        console.warn('Ravelune: saving to the browser\'s storage failed (' + (err.message || err) + ')');
      }
      if (!again) vanished = false;
      if (again) write();
      else if (Module.raveluneSaved) Module.raveluneSaved();
    });
  };
  Module.ravelunePersist = function () {
    if (Module.raveluneStorageMissing) return;
    if (writing) again = true;
    else write();
  };
})();
