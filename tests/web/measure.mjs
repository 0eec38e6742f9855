// Measures the page in headless Chromium, as a phone, served from this machine: the size of its download, the time
// from the page's request to its first drawn frame, which is the main menu's, and the night frame of the full colony
// on the bench's page, built beside the game's (bench/ next to page/). This is no test: its figures go into
// docs/web.md.
//
//   node measure.mjs [PAGE_FOLDER] [RUNS]
//
// Each run is a fresh browser profile, with nothing cached.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {findBrowser, kBrowserArguments, serve} from './page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = path.resolve(process.argv[2] ?? path.join(root, 'build/web/page'));
const runs = Number(process.argv[3] ?? 5);
const phone = {viewport: {width: 900, height: 415}, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true};

// The end of the first animation frame in which the page drew with WebGL, in milliseconds from the request.
function watchFirstFrame() {
  let drew = false;
  for (const kind of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const call of ['drawArrays', 'drawElements']) {
      const draw = kind.prototype[call];
      kind.prototype[call] = function(...args) {
        drew = true;
        return draw.apply(this, args);
      };
    }
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback => request(time => {
    callback(time);
    if (drew && window.firstFrame === undefined) window.firstFrame = performance.now();
  });
}

const files = fs.readdirSync(pageFolder).filter(name => /\.(html|js|wasm|data)$/.test(name));
const bytes = files.reduce((sum, name) => sum + fs.statSync(path.join(pageFolder, name)).size, 0);
console.log(`download: ${(bytes / 1e6).toFixed(1)} MB (${files.sort().map(name =>
    `${name} ${(fs.statSync(path.join(pageFolder, name)).size / 1e6).toFixed(1)}`).join(', ')})`);

const benchFolder = path.join(path.dirname(pageFolder), 'bench');
if (!fs.existsSync(path.join(benchFolder, 'index.html'))) throw new Error(`there is no bench's page in ${benchFolder}`);

// The bench's figures of one kind of frame, as the page leaves them in window.nightFrames.
const inWords = spread => `median ${spread.median.toFixed(1)} ms (middle half ${spread.lowQuarter.toFixed(1)}-` +
    `${spread.highQuarter.toFixed(1)})`;
const range = values => `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)} ms`;

const server = await serve(pageFolder);
const benchServer = await serve(benchFolder);
const browser = await chromium.launch({executablePath: findBrowser(), args: kBrowserArguments});
try {
  const times = [];
  for (let run = 0; run < runs; run++) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.addInitScript(watchFirstFrame);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.firstFrame !== undefined, null, {timeout: 60000, polling: 50});
    times.push(await page.evaluate(() => window.firstFrame));
    await context.close();
  }
  console.log(`first menu frame: ${times.map(time => Math.round(time)).join(', ')} ms`);

  const nights = [];
  for (let run = 0; run < runs; run++) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${benchServer.address().port}/`);
    await page.waitForFunction(() => window.nightFrames !== undefined, null, {timeout: 600000, polling: 500});
    const night = await page.evaluate(() => window.nightFrames);
    nights.push(night);
    console.log(`night frame ${night.width}x${night.height}, ${night.frames} frames of each kind: waiting for the ` +
                `last pixel ${inWords(night.drawn.took)}, ${inWords(night.drawn.between)} apart; left to the ` +
                `browser ${inWords(night.sent.took)}, ${inWords(night.sent.between)} apart`);
    await context.close();
  }
  console.log(`night frame medians in ${runs} runs: waiting for the last pixel ` +
              `${range(nights.map(night => night.drawn.took.median))}; left to the browser ` +
              `${range(nights.map(night => night.sent.took.median))}, ` +
              `${range(nights.map(night => night.sent.between.median))} apart`);
} finally {
  await browser.close();
  server.close();
  benchServer.close();
}
