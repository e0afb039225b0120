// Pictures for the workshop: a file dropped on the canvas or picked in the chooser the game opens
// is written into the file system and handed to the game as a file dropped on a desktop window.
(function () {
  // The workshop reads at most this much of a file and refuses a longer one; a byte more than
  // that is enough for it to say so, and a huge file never fills the memory.
  var kMaxBytes = 8 * 1024 * 1024;
  var count = 0;
  var hand = function (file) {
    if (!file) return;
    var dot = file.name.lastIndexOf('.');
    var ext = dot > 0 ? file.name.slice(dot).toLowerCase().replace(/[^.a-z0-9]/g, '') : '';
    file.slice(0, kMaxBytes + 1).arrayBuffer().then(function (bytes) {
      var folder = '/tmp/imports';
      if (!FS.analyzePath(folder).exists) FS.mkdirTree(folder);
      // Files wait in the game's queue until the workshop takes them, so none is overwritten.
      var path = folder + '/' + count++ + ext;
      FS.writeFile(path, new Uint8Array(bytes));
      Module.ccall('ravelune_drop_file', null, ['string'], [path]);
    }).catch(function (e) { console.warn('Ravelune: cannot read ' + file.name + ' (' + e + ')'); });
  };

  var canvas = Module.canvas;
  if (canvas) {
    canvas.addEventListener('dragover', function (e) { e.preventDefault(); });
    canvas.addEventListener('drop', function (e) {
      e.preventDefault();
      if (e.dataTransfer && e.dataTransfer.files.length) hand(e.dataTransfer.files[0]);
    });
  }

  var input = null;
  Module.raveluneChooseFile = function () {
    if (!input) {
      input = document.createElement('input');
      input.type = 'file';
      input.accept = 'image/png,image/jpeg,.png,.jpg,.jpeg';
      input.style.display = 'none';
      input.addEventListener('change', function () {
        hand(input.files[0]);
        input.value = '';  // the same file can be picked again
      });
      document.body.appendChild(input);
    }
    input.click();
  };
})();
