// The page against the desktop: the frame times of a key script replayed
// in headless chromium (the test page, unpaced) and headless on the
// desktop, the page's download and the time from opening it to the title.
//
//   node bench_page.js --web DIR [--web-plain DIR] --native BIN --game DIR
//                      --runs DIR [--repeat N]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');
const t = require('../../tests/web/page_test.js');

function options() {
  const o = { repeat: '3' };
  const a = process.argv.slice(2);
  for (let i = 0; i + 1 < a.length; i += 2) {
    o[a[i].replace(/^--/, '')] = a[i + 1];
  }
  return o;
}

function stats(times) {
  const s = times.slice().sort(function (a, b) { return a - b; });
  const mean = s.reduce(function (a, b) { return a + b; }, 0) / s.length;
  return { frames: s.length, mean: mean, p99: s[Math.floor(s.length * 0.99)] };
}

function median(values) {
  const s = values.slice().sort(function (a, b) { return a - b; });
  return s[Math.floor(s.length / 2)];
}

function medianStats(runs) {
  const m = {
    frames: runs[0].frames,
    mean: median(runs.map(function (r) { return r.mean; })),
    p99: median(runs.map(function (r) { return r.p99; })),
  };
  if (runs[0].game) {
    m.game = medianStats(runs.map(function (r) { return r.game; }));
  }
  return m;
}

function nativeRun(o, run) {
  const dir = t.freshGame({ game: o.game }, 'bench');
  const r = spawnSync(path.resolve(o.native), [path.join(path.resolve(o.runs), run + '.txt')],
                      { cwd: dir, encoding: 'utf8', maxBuffer: 64 << 20 });
  fs.rmSync(dir, { recursive: true, force: true });
  if (r.status !== 0) {
    throw new Error('native replay failed: ' + r.stderr);
  }
  return stats(r.stdout.split('\n').filter(Boolean).map(Number));
}

async function pageRun(browser, base, page_dir, run) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(base + '/' + page_dir + '/replay.html?unpaced&run=' + run);
  await page.waitForFunction(function () {
    return window.nightescapeTrace !== undefined;
  }, null, { timeout: 240000 });
  const times = await page.evaluate(function () {
    const n = Module.nightescape;
    // The show of frame k+1 lies in the work measured from frame k's end.
    return n.workTimes.map(function (w, i) {
      return { work: w, game: w - (n.showTimes[i + 1] || 0) };
    });
  });
  await context.close();
  const all = stats(times.map(function (x) { return x.work; }));
  all.game = stats(times.map(function (x) { return x.game; }));
  return all;
}

async function titleTime(browser, base) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(base + '/page/index.html');
  await t.waitForFrames(page, 2);
  const shown = await page.evaluate(function () { return Module.nightescape.shownAt; });
  await context.close();
  return shown[1];
}

function downloadSize(dir) {
  let raw = 0, gzip = 0;
  for (const name of fs.readdirSync(dir)) {
    const bytes = fs.readFileSync(path.join(dir, name));
    raw += bytes.length;
    gzip += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw: raw, gzip: gzip };
}

function line(name, s) {
  return name.padEnd(34) + s.mean.toFixed(3).padStart(8) + ' ms mean ' +
         s.p99.toFixed(3).padStart(8) + ' ms p99  (' + s.frames + ' frames)';
}

async function main() {
  const o = options();
  const repeat = Number(o.repeat);
  const playwright = t.loadPlaywright();
  const roots = { 'page': path.join(o.web, 'page'), 'test-page': path.join(o.web, 'test-page') };
  if (o['web-plain']) {
    roots['plain-page'] = path.join(o['web-plain'], 'test-page');
  }
  const { server, base } = await t.serve(roots);
  const browser = await t.openBrowser(playwright);
  try {
    const native = [], web = [], plain = [], title = [];
    for (let i = 0; i < repeat; i++) {
      native.push(nativeRun(o, 'normal'));
      web.push(await pageRun(browser, base, 'test-page', 'normal'));
      if (o['web-plain']) {
        plain.push(await pageRun(browser, base, 'plain-page', 'normal'));
      }
      title.push(await titleTime(browser, base));
    }
    const n = medianStats(native), w = medianStats(web);
    console.log('the Normal run, median of ' + repeat + ' runs:');
    console.log(line('native headless replay', n));
    console.log(line('page in headless chromium', w));
    console.log(line('  of which not the canvas', w.game));
    if (o['web-plain']) {
      const p = medianStats(plain);
      console.log(line('page without Asyncify', p));
      console.log(line('  of which not the canvas', p.game));
      const a = fs.statSync(path.join(o.web, 'test-page', 'replay.wasm')).size;
      const b = fs.statSync(path.join(o['web-plain'], 'test-page', 'replay.wasm')).size;
      console.log('test page wasm: ' + a + ' bytes with Asyncify, ' + b + ' without');
    }
    console.log('page / native: ' + (w.mean / n.mean).toFixed(2) + 'x mean, ' +
                (w.p99 / n.p99).toFixed(2) + 'x p99 (target <= 2x); without the canvas ' +
                (w.game.mean / n.mean).toFixed(2) + 'x mean, ' +
                (w.game.p99 / n.p99).toFixed(2) + 'x p99');
    const size = downloadSize(path.join(o.web, 'page'));
    console.log('download: ' + (size.raw / 1e6).toFixed(2) + ' MB (' +
                (size.gzip / 1e6).toFixed(2) + ' MB gzipped; target < 15 MB)');
    console.log('opening the page to the title: ' + median(title).toFixed(0) +
                ' ms (median; served from this machine)');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch(function (e) { console.error(e); process.exit(1); });
