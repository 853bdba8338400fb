// The page's side of the browser backend (BrowserBackend.cpp): what a canvas
// cannot do. Linked with --js-library; the backend calls these functions, and
// the page's handlers report back through the engine_page_* exports, which
// the next frame delivers.
mergeInto(LibraryManager.library, {
  $enginePage: {
    input: null,
    editing: false,
    typed: false,  // the player typed into the element since it last took the box's text
    report: null,
    saving: false,
    saveAgain: false,
    backGuards: 0,

    // The text element laid over the box being edited. Phone keyboards must
    // not change what is typed: the answer is compared byte for byte.
    makeInput: function() {
      var input = document.createElement('input');
      input.id = 'engine-input';
      input.type = 'text';
      input.setAttribute('autocapitalize', 'off');
      input.setAttribute('autocorrect', 'off');
      input.setAttribute('autocomplete', 'off');
      input.setAttribute('spellcheck', 'false');
      input.setAttribute('enterkeyhint', 'done');
      input.setAttribute('aria-label', 'answer');
      var style = input.style;
      style.position = 'fixed';
      style.display = 'none';
      style.margin = '0';
      style.padding = '0';
      style.border = 'none';
      style.outline = 'none';
      style.background = 'transparent';
      // The game draws the text; the element only takes it. 16px keeps
      // phones from zooming into the page on focus.
      style.color = 'transparent';
      style.caretColor = 'transparent';
      style.fontSize = '16px';
      style.zIndex = '10';
      // The text and the caret, in characters.
      var report = function() {
        var caret = Array.from(input.value.slice(0, input.selectionStart || 0)).length;
        Module.ccall('engine_page_value', null, ['string', 'number'], [input.value, caret]);
      };
      enginePage.report = report;
      input.addEventListener('input', function() {
        enginePage.typed = true;
        report();
      });
      document.addEventListener('selectionchange', function() {
        if (document.activeElement === input) report();
      });
      input.addEventListener('keydown', function(e) {
        if (e.key === 'Enter') {
          e.preventDefault();
          report();
          Module._engine_page_enter();
        } else if (e.key === 'Escape') {
          e.preventDefault();
          input.blur();
        }
        e.stopPropagation();
      });
      input.addEventListener('focus', function() { Module._engine_page_focus(1); });
      input.addEventListener('blur', function() { Module._engine_page_focus(0); });
      document.body.appendChild(input);
      return input;
    },

    // Back-button guards: history entries of our own, so that the browser's
    // back gesture lands on the page instead of leaving it. Browsers skip
    // entries added without a user gesture, so they are added on one.
    armBack: function() {
      while (enginePage.backGuards < 2) {
        history.pushState({engineBackGuard: true}, '');
        enginePage.backGuards++;
      }
    },

    onGesture: function() {
      enginePage.armBack();
      var audio = Module['SDL2'] && Module['SDL2'].audioContext;
      if (audio && audio.state !== 'running' && !enginePage.resuming) {
        enginePage.resuming = true;
        audio.resume().then(function() {
          enginePage.resuming = false;
          if (audio.state === 'running' && !enginePage.audioReported) {
            enginePage.audioReported = true;
            Module._engine_page_audio_running();
          }
        }, function() { enginePage.resuming = false; });
      } else if (audio && audio.state === 'running' && !enginePage.audioReported) {
        enginePage.audioReported = true;
        Module._engine_page_audio_running();
      }
    },
  },

  // SDL's own Emscripten code calls autoResumeAudioContext and dynCall
  // (Emscripten's SDL port would pull them in; the page's SDL is Debian's).
  engine_page_start__deps: ['$enginePage', '$autoResumeAudioContext', '$dynCall'],
  engine_page_start: function() {
    enginePage.input = enginePage.makeInput();
    ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function(type) {
      document.addEventListener(type, enginePage.onGesture, true);
    });
    window.addEventListener('popstate', function() {
      if (enginePage.backGuards > 0) enginePage.backGuards--;
      Module._engine_page_back();
    });
    document.addEventListener('keydown', function(e) {
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        e.preventDefault();
        if (!e.repeat) Module._engine_page_back();
      }
    });
  },

  // x, y, width, height: the box in frame pixels, y down; the frame is
  // shown fitted and centred in the canvas, as SDL's logical size does.
  engine_page_place_input__deps: ['$enginePage'],
  engine_page_place_input: function(x, y, width, height, frameWidth, frameHeight, editing, text) {
    var input = enginePage.input;
    var canvas = Module['canvas'];
    if (!input || !canvas) return;
    var page = canvas.getBoundingClientRect();
    var scale = Math.min(page.width / frameWidth, page.height / frameHeight);
    var left = page.left + (page.width - frameWidth * scale) / 2;
    var top = page.top + (page.height - frameHeight * scale) / 2;
    var style = input.style;
    style.left = (left + x * scale) + 'px';
    style.top = (top + y * scale) + 'px';
    style.width = (width * scale) + 'px';
    style.height = (height * scale) + 'px';
    if (style.display === 'none') {
      input.value = UTF8ToString(text);
      enginePage.typed = false;
    }
    style.display = 'block';
    var nowEditing = editing !== 0;
    if (nowEditing && !enginePage.editing) {
      // A tap focuses the element at once, but the game hears of it only on
      // its next frame: what was typed in between is the player's, so the
      // box takes it instead of the element being reset to the box.
      if (enginePage.typed) enginePage.report();
      else input.value = UTF8ToString(text);
      if (document.activeElement !== input) input.focus({preventScroll: true});
    } else if (!nowEditing && enginePage.editing) {
      if (document.activeElement === input) input.blur();
      enginePage.typed = false;
    }
    enginePage.editing = nowEditing;
  },

  engine_page_hide_input__deps: ['$enginePage'],
  engine_page_hide_input: function() {
    var input = enginePage.input;
    if (!input) return;
    if (document.activeElement === input) input.blur();
    input.style.display = 'none';
    enginePage.editing = false;
    enginePage.typed = false;
  },

  // Marks the first drawn frame on the page's performance timeline and
  // lets the page take its loading screen away.
  engine_page_first_frame: function() {
    performance.mark('engine-first-frame');
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },

  // Only checked http(s) links arrive here; a new tab, with no way back
  // into this page.
  engine_page_open_tab: function(url) {
    var link = UTF8ToString(url);
    if (!/^https?:\/\//i.test(link)) return 0;
    window.open(link, '_blank', 'noopener,noreferrer');
    return 1;
  },

  // Copies the save folder to IndexedDB after every save. IDBFS writes all
  // changed files in one transaction, so the stored copy is always a whole
  // save; a save during a copy is copied again after it.
  engine_page_save__deps: ['$enginePage', '$FS'],
  engine_page_save: function() {
    if (enginePage.saving) {
      enginePage.saveAgain = true;
      return;
    }
    enginePage.saving = true;
    FS.syncfs(false, function(error) {
      enginePage.saving = false;
      if (error) err('cannot keep the save in the browser: ' + error);
      if (Module['onSaved']) Module['onSaved'](!error);
      if (enginePage.saveAgain) {
        enginePage.saveAgain = false;
        _engine_page_save();
      }
    });
  },
});
