// The page in a real browser: Debian's chromium, headless, driven by
// playwright-core. Each case compares the page with the desktop's own
// headless replay of the same game folder.
//
//   node page_test.js CASE --web DIR --replay BIN --game DIR --runs DIR --out DIR
//
// CASE: title | message | pacing | trace-normal | trace-death | trace-extra | ranking |
// broken-picture | fatal. DIR of --web holds page/ and test-page/. Exit
// status 0 passed, 1 failed, 77 skipped (no chromium or no playwright-core).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const skip = 77;

function options() {
  const args = process.argv.slice(2);
  const o = { testCase: args[0] };
  for (let i = 1; i + 1 < args.length; i += 2) {
    o[args[i].replace(/^--/, '')] = args[i + 1];
  }
  return o;
}

function loadPlaywright() {
  try {
    return require('playwright-core');
  } catch (e) {
    return null;
  }
}

const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// ------------------------------------------------------------ the server
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png',
};

function serve(roots) {
  const server = http.createServer(function (request, response) {
    const url = new URL(request.url, 'http://localhost');
    const parts = decodeURIComponent(url.pathname).split('/').filter(Boolean);
    const root = roots[parts[0]];
    const file = root && path.join(root, ...parts.slice(1));
    if (!file || parts.includes('..') || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(function (resolve) {
    server.listen(0, '127.0.0.1', function () {
      resolve({ server: server, base: 'http://127.0.0.1:' + server.address().port });
    });
  });
}

// ------------------------------------------------------------ the desktop
// A copy of the game folder with no rankings, as a fresh page has none.
function freshGame(o, name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nightescape-web-' + name + '-'));
  fs.cpSync(path.join(o.game, 'GameData'), path.join(dir, 'GameData'), { recursive: true });
  fs.mkdirSync(path.join(dir, 'Data'));
  return dir;
}

function nativeReplay(o, dir, args) {
  const r = spawnSync(o.replay, ['--dir', dir, ...args], { encoding: 'utf8' });
  if (r.status !== 0 && r.status !== 1) {
    throw new Error('nightescape-replay failed: ' + r.stderr);
  }
  return r;
}

// ------------------------------------------------------------ the page
async function openBrowser(playwright) {
  return playwright.chromium.launch({
    executablePath: chromiumPath, headless: true, args: ['--no-sandbox'],
  });
}

// Console lines of the page, the browser's own noise (the missing icon)
// and the test page's end left out.
function watchConsole(page) {
  const lines = [];
  page.on('console', function (m) {
    if (!/favicon|Failed to load resource|ScriptProcessorNode is deprecated/.test(m.text())) {
      lines.push(m.text());
    }
  });
  page.on('pageerror', function (e) {
    if (!/ExitStatus/.test(e.message)) {
      lines.push('page error: ' + e.message);
    }
  });
  return lines;
}

async function waitForFrames(page, n, timeout) {
  await page.waitForFunction(function (n) {
    return window.Module && Module.nightescape && Module.nightescape.frames >= n;
  }, n, { timeout: timeout || 60000 });
}

// Compares the canvas with a picture served at url: how many pixels
// differ, and how many of them lie outside the given rectangles.
async function compareCanvas(page, url, allowed) {
  return page.evaluate(async function (args) {
    const picture = new Image();
    picture.src = args.url;
    await picture.decode();
    const other = document.createElement('canvas');
    other.width = 640;
    other.height = 480;
    const context = other.getContext('2d');
    context.drawImage(picture, 0, 0);
    const want = context.getImageData(0, 0, 640, 480).data;
    const got = document.getElementById('canvas').getContext('2d')
      .getImageData(0, 0, 640, 480).data;
    let differ = 0, outside = 0;
    for (let y = 0; y < 480; y++) {
      for (let x = 0; x < 640; x++) {
        const i = (y * 640 + x) * 4;
        if (want[i] === got[i] && want[i + 1] === got[i + 1] &&
            want[i + 2] === got[i + 2]) {
          continue;
        }
        differ++;
        const inside = args.allowed.some(function (r) {
          return x >= r[0] && x < r[2] && y >= r[1] && y < r[3];
        });
        if (!inside) {
          outside++;
        }
      }
    }
    return { differ: differ, outside: outside };
  }, { url: url, allowed: allowed });
}

async function saveCanvas(page, file) {
  const data = await page.evaluate(function () {
    return document.getElementById('canvas').toDataURL('image/png');
  });
  fs.writeFileSync(file, Buffer.from(data.split(',')[1], 'base64'));
}

function check(condition, what) {
  if (!condition) {
    throw new Error(what);
  }
}

// ------------------------------------------------------------ the cases
// The desktop's frame `frame` of a script (its shot, NAME-desktop.png)
// beside the page's at this address (NAME-page.png): how many pixels
// differ, in all and outside the areas given, and the page's console.
async function besideDesktop(o, browser, base, name, frame, script, address, areas) {
  const dir = freshGame(o, name);
  nativeReplay(o, dir, ['--shot', frame + ':' + path.join(o.out, name + '-desktop.png'), script]);
  const page = await browser.newPage();
  const lines = watchConsole(page);
  await page.goto(base + address + 'stopAt=' + frame);
  await waitForFrames(page, frame);
  await saveCanvas(page, path.join(o.out, name + '-page.png'));
  const d = await compareCanvas(page, base + '/out/' + name + '-desktop.png', areas);
  return { d, lines };
}

// The rectangles the title's texts are drawn in: the four menu items.
const titleText = [[240, 255, 460, 420]];

async function titleCase(o, browser, base) {
  const frame = 60;
  const { d, lines } = await besideDesktop(o, browser, base, 'title', frame,
    writeScript(o, 'title', String(frame + 5)), '/page/index.html?', titleText);
  console.log('title: ' + d.differ + ' of 307200 pixels differ from the desktop, ' +
              d.outside + ' of them outside the menu texts');
  check(d.outside === 0, 'the title differs outside its texts');
  check(d.differ < 4000, 'the menu texts differ in too many pixels');
  check(lines.length === 0, 'console: ' + lines.join(' | '));
}

function writeScript(o, name, text) {
  const file = path.join(o.out, name + '.txt');
  fs.writeFileSync(file, text + '\n');
  return file;
}

// The opening's second message: the text window with a portrait.
const messageFrame = 45;
const messageWindow = [[0, 300, 640, 480]];

async function messageCase(o, browser, base) {
  const { d, lines } = await besideDesktop(o, browser, base, 'message', messageFrame,
    path.join(o.runs, 'normal.txt'), '/test-page/replay.html?unpaced&run=normal&', messageWindow);
  console.log('message: ' + d.differ + ' of 307200 pixels differ from the desktop, ' +
              d.outside + ' of them outside the text window');
  check(d.outside === 0, 'the frame differs outside its text window');
  check(d.differ < 6000, 'the message differs in too many pixels');
  check(lines.length === 0, 'console: ' + lines.join(' | '));
}

// The display's refreshes as the page sees them: a 144 Hz display, and
// none at all while window.refreshesStopped is set (a hidden tab).
function fastDisplay() {
  window.refreshesStopped = false;
  window.requestAnimationFrame = function (callback) {
    function refresh() {
      if (window.refreshesStopped) {
        setTimeout(refresh, 1000 / 144);
      } else {
        callback(performance.now());
      }
    }
    return setTimeout(refresh, 1000 / 144);
  };
}

async function framesIn(page, milliseconds) {
  return page.evaluate(async function (ms) {
    const first = Module.nightescape.frames, start = performance.now();
    await new Promise(function (resolve) { setTimeout(resolve, ms); });
    return (Module.nightescape.frames - first) * 1000 / (performance.now() - start);
  }, milliseconds);
}

async function pacingCase(o, browser, base) {
  const page = await browser.newPage();
  const lines = watchConsole(page);
  await page.addInitScript(fastDisplay);
  await page.goto(base + '/page/index.html');
  await waitForFrames(page, 30);
  const fast = await framesIn(page, 2000);
  await page.evaluate(function () { window.refreshesStopped = true; });
  const hidden = await framesIn(page, 1000);
  await page.evaluate(function () { window.refreshesStopped = false; });
  const back = await framesIn(page, 1000);
  console.log('frames a second: ' + fast.toFixed(1) + ' at 144 Hz, ' +
              hidden.toFixed(1) + ' without refreshes, ' + back.toFixed(1) +
              ' in the second after');
  check(Math.abs(fast - 60) < 3, 'a 144 Hz display does not give 60 frames a second');
  check(hidden < 1, 'the game went on without refreshes');
  check(Math.abs(back - 60) < 6, 'the game rushed or lagged after the pause');
  check(lines.length === 0, 'console: ' + lines.join(' | '));
}

async function playInPage(browser, base, run, context) {
  const page = await (context || browser).newPage();
  const lines = watchConsole(page);
  await page.goto(base + '/test-page/replay.html?unpaced&run=' + run);
  await page.waitForFunction(function () {
    return window.nightescapeTrace !== undefined;
  }, null, { timeout: 240000 });
  const trace = await page.evaluate(function () { return window.nightescapeTrace; });
  return { page: page, trace: trace, lines: lines };
}

function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); i++) {
    if (x[i] !== y[i]) {
      return 'frame ' + (i + 1) + ':\n desktop ' + x[i] + '\n page    ' + y[i];
    }
  }
  return '';
}

async function traceCase(o, browser, base, run) {
  const dir = freshGame(o, run);
  const nativeTrace = path.join(o.out, 'trace-' + run + '-desktop.jsonl');
  nativeReplay(o, dir, ['--trace', nativeTrace, path.join(o.runs, run + '.txt')]);
  const want = fs.readFileSync(nativeTrace, 'utf8');
  const played = await playInPage(browser, base, run);
  fs.writeFileSync(path.join(o.out, 'trace-' + run + '-page.jsonl'), played.trace);
  const frames = want.split('\n').length - 1;
  console.log(run + ': ' + frames + ' frames on the desktop, ' +
              (played.trace.split('\n').length - 1) + ' in the page');
  check(want.length > 0, 'the desktop wrote no trace');
  const difference = firstDifference(want, played.trace);
  check(difference === '', 'the traces part at ' + difference);
  check(played.lines.length === 0, 'console: ' + played.lines.join(' | '));
  return dir;
}

async function rankingCase(o, browser, base) {
  const dir = freshGame(o, 'ranking');
  nativeReplay(o, dir, [path.join(o.runs, 'normal.txt')]);
  const want = fs.readFileSync(path.join(dir, 'Data', 'rank.dat'), 'latin1');
  const context = await browser.newContext();
  const played = await playInPage(browser, base, 'normal', context);
  await played.page.waitForFunction(function () { return Module.nightescape.saved(); });
  await played.page.close();
  const page = await context.newPage();
  const lines = watchConsole(page);
  const rows = [];
  for (let visit = 0; visit < 2; visit++) {
    if (visit === 0) {
      await page.goto(base + '/page/index.html');
    } else {
      await page.reload();
    }
    await waitForFrames(page, 30);
    rows.push(await page.evaluate(function () {
      return new TextDecoder('latin1').decode(
        Module.FS.readFile('/game/Data/rank.dat'));
    }));
  }
  console.log('ranking kept in the browser:\n' + rows[1]);
  check(want.split('\n').length === 11, 'the desktop saved no ten rows');
  check(rows[0] === want, 'the page keeps another ranking than the desktop saved');
  check(rows[1] === want, 'the ranking is lost at a reload');
  // The ranking screen, opened with the keyboard as a player opens it; the
  // first key starts the sound, which nothing started before.
  const soundBefore = await page.evaluate(function () { return Module.nightescape.audio !== null; });
  await holdKey(page, 'ArrowDown');
  const soundAfter = await page.evaluate(function () { return Module.nightescape.audio !== null; });
  check(!soundBefore && soundAfter, 'the sound did not wait for the first key');
  await holdKey(page, 'KeyZ');
  await page.waitForTimeout(300);
  await saveCanvas(page, path.join(o.out, 'ranking-page.png'));
  check(lines.length === 0, 'console: ' + lines.join(' | '));
}

// A press as long as a player's: the game reads the keys once a frame.
async function holdKey(page, key) {
  await page.keyboard.down(key);
  await page.waitForTimeout(100);
  await page.keyboard.up(key);
  await page.waitForTimeout(100);
}

// A broken picture: the desktop's own lines about it (one per load), in the
// console, and the game goes on to the same title.
async function brokenPictureCase(o, browser, base) {
  const broken = 'GameData/Picture/rankin.png';
  const dir = freshGame(o, 'broken');
  fs.writeFileSync(path.join(dir, broken), Buffer.from([1, 2, 3, 4, 5, 6, 7, 8]));
  const frame = 60;
  const r = nativeReplay(o, dir, ['--shot', frame + ':' + path.join(o.out, 'broken-desktop.png'), writeScript(o, 'broken', String(frame + 5))]);
  const desktopLines = r.stderr.split('\n').filter(Boolean);
  const page = await browser.newPage();
  const lines = watchConsole(page);
  await page.goto(base + '/page/index.html?stopAt=' + frame + '&break=' + broken);
  await waitForFrames(page, frame);
  const d = await compareCanvas(page, base + '/out/broken-desktop.png', titleText);
  console.log('desktop: ' + desktopLines.join(' | ') + '\npage:    ' + lines.join(' | '));
  check(desktopLines.length > 0 &&
        desktopLines.every(function (l) { return l.startsWith(broken + ': '); }),
        'the desktop did not name the picture');
  check(lines.join('\n') === desktopLines.join('\n'),
        'the page printed other lines than the desktop');
  check(d.outside === 0, 'the game did not go on to the same title');
}

async function fatalCase(o, browser, base) {
  const missing = 'GameData/MapData/AtariData.csv';
  const dir = freshGame(o, 'fatal');
  fs.unlinkSync(path.join(dir, missing));
  const r = nativeReplay(o, dir, [writeScript(o, 'fatal', '30')]);
  const page = await browser.newPage();
  watchConsole(page);
  await page.goto(base + '/page/index.html?remove=' + missing);
  await page.waitForFunction(function () {
    return window.Module && Module.nightescape && Module.nightescape.fatal;
  }, null, { timeout: 60000 });
  const shown = await page.evaluate(function () {
    return document.getElementById('message').textContent;
  });
  console.log('desktop: ' + r.stderr.trim() + '\npage:    ' + shown);
  check(r.status === 1, 'the desktop did not stop');
  check(shown === 'The game stopped: ' + r.stderr.trim(),
        'the page does not show the desktop\'s message');
}

async function main() {
  const o = options();
  const playwright = loadPlaywright();
  if (!playwright || !fs.existsSync(chromiumPath)) {
    console.log('skipped: ' + (playwright ? chromiumPath + ' is missing'
                                          : 'playwright-core is not installed (npm ci in tests/web)'));
    return skip;
  }
  if (!fs.existsSync(path.join(o.web, 'page', 'nightescape.wasm'))) {
    console.log('skipped: the page was not built (emscripten missing?)');
    return skip;
  }
  fs.mkdirSync(o.out, { recursive: true });
  const { server, base } = await serve({
    'page': path.join(o.web, 'page'), 'test-page': path.join(o.web, 'test-page'),
    'out': o.out,
  });
  const browser = await openBrowser(playwright);
  try {
    const cases = {
      'title': titleCase, 'message': messageCase, 'pacing': pacingCase, 'ranking': rankingCase,
      'broken-picture': brokenPictureCase, 'fatal': fatalCase,
      'trace-normal': (o, b, u) => traceCase(o, b, u, 'normal'),
      'trace-death': (o, b, u) => traceCase(o, b, u, 'death'),
      'trace-extra': (o, b, u) => traceCase(o, b, u, 'extra'),
    };
    check(cases[o.testCase], 'no case ' + o.testCase);
    await cases[o.testCase](o, browser, base);
    console.log(o.testCase + ': passed');
    return 0;
  } catch (e) {
    console.log(o.testCase + ': FAILED: ' + e.message);
    return 1;
  } finally {
    await browser.close();
    server.close();
  }
}

if (require.main === module) {
  main().then(function (status) { process.exit(status); });
} else {
  module.exports = {
    serve: serve, openBrowser: openBrowser, freshGame: freshGame,
    nativeReplay: nativeReplay, watchConsole: watchConsole,
    waitForFrames: waitForFrames, compareCanvas: compareCanvas,
    saveCanvas: saveCanvas, loadPlaywright: loadPlaywright,
  };
}
