// Runs before the program starts (linked with --pre-js). The page names the
// save folder as Module.engineSaveFolder; it is kept in IndexedDB and filled
// from there before main() runs, so the first read sees the last save.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var folder = Module['engineSaveFolder'];
  if (!folder) return;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('engine-save');
  FS.syncfs(true, function(error) {
    // Without IndexedDB (some private windows) the game still runs; its
    // progress then lasts only as long as the page.
    if (error) err('cannot read the save kept in the browser: ' + error);
    removeRunDependency('engine-save');
  });
});
