// Pictures of the page to look at, frames of the recorded Normal run taken
// in headless chromium beside the desktop's own frames of it.
//
//   node screens.js --web DIR --replay BIN --game DIR --runs DIR --out DIR
//                   [FRAME:NAME]...
'use strict';
const path = require('path');
const fs = require('fs');
const t = require('./page_test.js');

async function main() {
  const a = process.argv.slice(2);
  const o = {}, shots = [];
  for (let i = 0; i < a.length; i++) {
    if (a[i].startsWith('--')) {
      o[a[i].slice(2)] = a[++i];
    } else {
      shots.push(a[i].split(':'));
    }
  }
  fs.mkdirSync(o.out, { recursive: true });
  const dir = t.freshGame(o, 'screens');
  const args = [];
  for (const [frame, name] of shots) {
    args.push('--shot', frame + ':' + path.join(o.out, name + '-desktop.png'));
  }
  t.nativeReplay(o, dir, [...args, path.join(o.runs, 'normal.txt')]);
  const { server, base } = await t.serve({ 'test-page': path.join(o.web, 'test-page'), 'out': o.out });
  const browser = await t.openBrowser(t.loadPlaywright());
  for (const [frame, name] of shots) {
    const page = await browser.newPage();
    await page.goto(base + '/test-page/replay.html?unpaced&run=normal&stopAt=' + frame);
    await t.waitForFrames(page, Number(frame));
    await t.saveCanvas(page, path.join(o.out, name + '-page.png'));
    const d = await t.compareCanvas(page, base + '/out/' + name + '-desktop.png', []);
    console.log(name + ' (frame ' + frame + '): ' + d.differ + ' pixels differ from the desktop');
    await page.close();
  }
  await browser.close();
  server.close();
}

main().catch(function (e) { console.error(e); process.exit(1); });
