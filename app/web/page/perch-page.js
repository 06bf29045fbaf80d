// The page around the game's module: the canvas, the player's lasting storage, sound unlocking, the back button,
// leaving and coming back, the safe area, and the service worker. Prepended to the module, so Module, FS and
// IDBFS are in scope.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  var state = (window.perch = window.perch || {});
  state.synced = 0;
  state.exitStatus = null;
  state.firstFrameAt = null;
  var test = /[?&]input=/.test(window.location.search);
  var canvas = document.getElementById('canvas');
  Module.canvas = canvas;
  // A lost WebGL context cannot be brought back by this build: say so rather than show a frozen picture.
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showMessage('The graphics stopped. Reload the page to play on.');
  });

  function showMessage(text) {
    var box = document.getElementById('message');
    if (!box) return;
    box.textContent = text;
    box.hidden = false;
  }

  // --- Lasting storage: /data lives in IndexedDB, read in before main and written back after each frame that
  // changed it. A write is acknowledged once the copy that holds it has completed.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (test) return;
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('perch-storage');
    FS.syncfs(true, function (err) {
      if (err) console.error('perch: cannot read the stored progress: ' + err);
      removeRunDependency('perch-storage');
    });
  });
  var syncing = false;
  var again = false;
  Module.perchStorage = {
    sync: function () {
      if (test) return;
      if (syncing) { again = true; return; }
      syncing = true;
      FS.syncfs(false, function (err) {
        syncing = false;
        if (err) console.error('perch: cannot store progress: ' + err);
        else state.synced++;
        if (again) { again = false; Module.perchStorage.sync(); }
      });
    },
    idle: function () { return !syncing && !again; }
  };

  // Each frame: its number and game time (the tests time their taps by it) and how long it took.
  state.frame = 0;
  state.time = 0;
  state.frameMs = [];
  state.frameGaps = [];
  var lastFrameAt = null;
  Module.perchFrameDone = function (frame, time, ms) {
    var at = performance.now();
    if (lastFrameAt !== null && state.frameGaps.length < 100000) state.frameGaps.push(at - lastFrameAt);
    lastFrameAt = at;
    if (state.firstFrameAt === null) {
      state.firstFrameAt = performance.now();
      var loading = document.getElementById('loading');
      if (loading) loading.hidden = true;
    }
    state.frame = frame;
    state.time = time;
    if (state.frameMs.length < 100000) state.frameMs.push(ms);
  };
  Module.perchFinished = function (status, frozen) {
    state.exitStatus = status;
    if (!test && !frozen) showMessage(status === 0 ? 'Perch has ended. Reload to play again.' : 'Perch stopped (status ' + status + ').');
  };

  if (test) return;

  // --- Sound: browsers start audio only after a touch, click or key; the first one resumes the mixer's context.
  var unlocked = false;
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function unlock() {
    var ctx = audioContext();
    if (!ctx) return;
    unlocked = true;
    if (ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (type) {
    window.addEventListener(type, unlock, {capture: true, passive: true});
  });

  // --- Leaving the page is the game going to the background: the game hears it in a frame run at once, stores
  // what it must, and the sound stops; coming back resumes both.
  function leave() {
    if (Module._perch_leave) Module._perch_leave();
    Module.perchStorage.sync();
  }
  document.addEventListener('visibilitychange', function () {
    var ctx = audioContext();
    if (document.hidden) {
      leave();
      if (ctx && ctx.state === 'running') ctx.suspend();
    } else if (ctx && unlocked) {
      ctx.resume();
    }
  });
  window.addEventListener('pagehide', leave);

  // --- The back button: one history entry of the page's own, taken back by the phone's back button; each time
  // the game hears the back key and the entry is put back.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    history.pushState({perch: true}, '');
    window.addEventListener('popstate', function () {
      if (state.exitStatus !== null) return;
      Module._perch_back();
      history.pushState({perch: true}, '');
    });
  });

  // --- The safe area: CSS knows the insets of notches and rounded corners (env(safe-area-inset-*)); the game
  // gets them in canvas pixels.
  var started = false;
  function reportSafeArea() {
    var probe = document.getElementById('safe-area');
    if (!probe || !started) return;
    var style = getComputedStyle(probe);
    var ratio = window.devicePixelRatio || 1;
    function px(side) { return Math.round((parseFloat(style['padding' + side]) || 0) * ratio); }
    Module._perch_set_safe_area(px('Left'), px('Top'), px('Right'), px('Bottom'));
  }
  Module.postRun.push(function () { started = true; reportSafeArea(); });
  window.addEventListener('resize', reportSafeArea);
  window.addEventListener('orientationchange', reportSafeArea);

  // --- No browser gesture takes a touch from the game: no scrolling, zooming, pull-to-refresh or long-press menu.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, {passive: false});
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // --- Offline play: the service worker keeps every file of the page.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (err) {
        console.error('perch: no offline play: ' + err);
      });
    });
  }
})();
