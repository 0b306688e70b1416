// The page's side of the platform: the canvas, the keyboard, the sound, the
// pacing of 60 frames a second and the rankings kept in the browser's own
// storage (IndexedDB, under the game folder's Data). The game itself runs
// in /game, with GameData packed into the page's data.
//
// Page address options, for tests and benchmarks:
//   ?unpaced        presents do not wait for the clock (the browser still
//                   gets its turn every few milliseconds)
//   ?break=PATH     PATH (under /game) is overwritten with bytes that are no
//                   picture or sound before the game starts
//   ?remove=PATH    PATH (under /game) is removed before the game starts
//   ?stopAt=N       the game is held after its Nth present, which stays on
//                   the canvas
Module.nightescape = (function () {
  const params = new URLSearchParams(location.search);
  const width = 640, height = 480;
  const frameMs = 1000 / 60;
  const keyCodes = {
    ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, KeyZ: 4, KeyX: 5,
    ControlLeft: 6, ShiftLeft: 7, ShiftRight: 8, F1: 9, F12: 10, Escape: 11,
    Backspace: 12, Enter: 13, NumpadEnter: 13, KeyD: 14, KeyE: 15,
  };
  const page = {
    unpaced: params.has('unpaced'),
    stopAt: params.has('stopAt') ? Number(params.get('stopAt')) : -1,
    frames: 0,
    // Milliseconds of work of each presented frame, from the end of one
    // present's wait to the start of the next (the benchmark reads them).
    workTimes: [],
    // Of which putting the frame on the canvas.
    showTimes: [],
    // When the first frames showed, in milliseconds from the page's opening.
    shownAt: [],
    hasEnded: false,
    deadline: null,
    lastReturn: null,
    lastYield: 0,
    audio: null,
    dataChanged: false,
    syncing: false,
  };

  function canvas() { return document.getElementById('canvas'); }

  page.showFrame = function (pointer) {
    const start = performance.now();
    const c = canvas();
    if (!page.context) {
      page.context = c.getContext('2d', { alpha: false });
    }
    // The frame's bytes in the game's memory are the image itself: no copy.
    // A grown memory is a new buffer, and so a new image over it.
    if (!page.image || page.imageBuffer !== HEAPU8.buffer || page.imageAt !== pointer) {
      page.imageBuffer = HEAPU8.buffer;
      page.imageAt = pointer;
      page.image = new ImageData(
        new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4), width, height);
    }
    page.context.putImageData(page.image, 0, 0);
    page.frames++;
    // The loading frame is the first; the title is the second.
    if (page.frames <= 2) {
      page.shownAt.push(performance.now());
    }
    if (page.dataChanged) {
      page.saveData();
    }
    page.showTimes.push(performance.now() - start);
  };

  page.restartPacing = function () { page.deadline = null; };

  function yieldToBrowser() {
    return new Promise(function (resolve) {
      const channel = new MessageChannel();
      channel.port1.onmessage = function () { resolve(); };
      channel.port2.postMessage(0);
    });
  }

  // A frame shows at a display refresh once its time on the clock has come:
  // a 120 Hz display skips every other refresh, and further behind than a
  // few frames (a hidden tab has no refreshes) the count starts anew
  // rather than rushing frames to catch up.
  page.frameDone = function () {
    const now = performance.now();
    if (page.lastReturn !== null) {
      page.workTimes.push(now - page.lastReturn);
    }
    page.lastReturn = now;
  };

  page.waitForFrame = async function () {
    const now = performance.now();
    if (page.lastReturn !== null) {
      page.workTimes.push(now - page.lastReturn);
    }
    if (page.frames === page.stopAt) {
      await new Promise(function () {});
    }
    if (page.unpaced) {
      if (now - page.lastYield > 8) {
        await yieldToBrowser();
        page.lastYield = performance.now();
      }
    } else {
      if (page.deadline === null || now - page.deadline > 6 * frameMs) {
        page.deadline = now;
      } else {
        page.deadline += frameMs;
      }
      await new Promise(function (resolve) {
        function tick() {
          if (performance.now() >= page.deadline - 2) {
            resolve();
          } else {
            requestAnimationFrame(tick);
          }
        }
        requestAnimationFrame(tick);
      });
    }
    page.lastReturn = performance.now();
  };

  page.sleep = function (milliseconds) {
    return new Promise(function (resolve) { setTimeout(resolve, milliseconds); });
  };

  // ------------------------------------------------------------ sound
  // Browsers start sound only after a key press; until then the mix of
  // each present is dropped. The output plays what the presents queued,
  // a few frames behind them.
  const ringFrames = 16384;
  const keptFrames = 4096;
  function startAudio() {
    if (page.audio || typeof AudioContext === 'undefined') {
      return;
    }
    let context;
    try {
      context = new AudioContext({ sampleRate: 44100 });
    } catch (e) {
      return;
    }
    const a = {
      context: context,
      left: new Float32Array(ringFrames),
      right: new Float32Array(ringFrames),
      read: 0,
      queued: 0,
    };
    const node = context.createScriptProcessor(2048, 0, 2);
    node.onaudioprocess = function (event) {
      const l = event.outputBuffer.getChannelData(0);
      const r = event.outputBuffer.getChannelData(1);
      for (let i = 0; i < l.length; i++) {
        if (a.queued > 0) {
          l[i] = a.left[a.read];
          r[i] = a.right[a.read];
          a.read = (a.read + 1) % ringFrames;
          a.queued--;
        } else {
          l[i] = 0;
          r[i] = 0;
        }
      }
    };
    node.connect(context.destination);
    a.node = node;
    page.audio = a;
  }

  page.queueSound = function (pointer, frames) {
    const a = page.audio;
    if (!a) {
      return;
    }
    const samples = HEAP16.subarray(pointer >> 1, (pointer >> 1) + frames * 2);
    for (let i = 0; i < frames; i++) {
      const at = (a.read + a.queued) % ringFrames;
      a.left[at] = samples[i * 2] / 32768;
      a.right[at] = samples[i * 2 + 1] / 32768;
      if (a.queued < ringFrames) {
        a.queued++;
      } else {
        a.read = (a.read + 1) % ringFrames;
      }
    }
    // Never far behind the game: a stall leaves no backlog of old sound.
    if (a.queued > keptFrames) {
      a.read = (a.read + a.queued - keptFrames) % ringFrames;
      a.queued = keptFrames;
    }
  };

  page.pauseSound = function (paused) {
    if (page.audio) {
      if (paused) {
        page.audio.context.suspend();
      } else {
        page.audio.context.resume();
      }
    }
  };

  // ------------------------------------------------------------ keys
  // The game's keys stay with the game: arrows, F1 and Shift neither scroll
  // the page nor reach the browser.
  function onKey(event, down) {
    const key = keyCodes[event.code];
    if (key === undefined) {
      return;
    }
    event.preventDefault();
    if (down) {
      startAudio();
    }
    if (typeof Module._pageKeyEvent === 'function') {
      Module._pageKeyEvent(key, down ? 1 : 0, event.repeat ? 1 : 0);
    }
  }
  function onTyped(event) {
    if (event.key.length !== 1 || event.ctrlKey || event.altKey ||
        event.metaKey || typeof Module._pageTypedCharacter !== 'function') {
      return;
    }
    Module._pageTypedCharacter(event.key.codePointAt(0));
  }
  window.addEventListener('keydown', function (event) {
    onTyped(event);
    onKey(event, true);
  });
  window.addEventListener('keyup', function (event) { onKey(event, false); });
  function releaseKeys() {
    if (typeof Module._pageReleaseKeys === 'function') {
      Module._pageReleaseKeys();
    }
  }
  window.addEventListener('blur', releaseKeys);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      releaseKeys();
    }
    page.pauseSound(document.hidden);
  });

  // ------------------------------------------------------------ rankings
  // The ranking files live in IndexedDB between visits. A file of the Data
  // folder that is closed, renamed or removed marks it changed, and the
  // next present (or the game's end) writes it through.
  const dataFolder = '/game/Data';
  function inData(path) {
    return typeof path === 'string' && path.startsWith(dataFolder + '/');
  }
  function watchData() {
    const close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      if (stream && inData(stream.path)) {
        page.dataChanged = true;
      }
      return close.apply(this, arguments);
    };
    FS.rename = function (from, to) {
      if (inData(from) || inData(to)) {
        page.dataChanged = true;
      }
      return rename.apply(this, arguments);
    };
    FS.unlink = function (path) {
      if (inData(path)) {
        page.dataChanged = true;
      }
      return unlink.apply(this, arguments);
    };
  }
  page.saveData = function () {
    if (page.syncing || !page.dataChanged) {
      return;
    }
    page.syncing = true;
    page.dataChanged = false;
    FS.syncfs(false, function (error) {
      page.syncing = false;
      if (error) {
        console.warn('the rankings could not be saved: ' + error);
      }
      page.saveData();
    });
  };
  page.saved = function () {
    return !page.syncing && !page.dataChanged;
  };

  // ------------------------------------------------------------ page
  function showMessage(text, isError) {
    const box = document.getElementById('message');
    if (box) {
      box.textContent = text;
      box.className = isError ? 'error' : 'note';
      box.hidden = false;
    }
  }
  page.showFatal = function (text) {
    page.fatal = text;
    showMessage('The game stopped: ' + text, true);
  };

  function underGame(path) {
    return '/game/' + path.replace(/^\/+/, '');
  }
  function applyTestChanges() {
    for (const path of params.getAll('break')) {
      FS.writeFile(underGame(path), new Uint8Array([1, 2, 3, 4, 5, 6, 7, 8]));
    }
    for (const path of params.getAll('remove')) {
      try {
        FS.unlink(underGame(path));
      } catch (e) {
      }
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    try {
      FS.mkdir('/game');
    } catch (e) {
    }
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('rankings');
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('the saved rankings could not be read: ' + error);
      }
      watchData();
      removeRunDependency('rankings');
    });
  });
  const chainedInit = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    FS.chdir('/game');
    applyTestChanges();
    if (chainedInit) {
      chainedInit();
    }
  };
  // The game's end (Escape, Exit on the title): the platform's SysEnd.
  page.ended = function () {
    page.hasEnded = true;
    page.saveData();
    if (!page.fatal) {
      showMessage('The game has ended. Reload the page to play again.', false);
    }
  };
  Module.canvas = canvas();
  Module.setStatus = function (text) {
    const status = document.getElementById('status');
    if (status) {
      status.textContent = text;
    }
  };
  return page;
})();
