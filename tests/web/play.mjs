// Plays the built page in headless Chromium by touch, as a phone and as a tablet, and fails on any error in the
// browser's console.
//
//   node play.mjs [PAGE_FOLDER]
//
// PAGE_FOLDER defaults to build/web/page. Settings: DUSTWELL_CHROMIUM (the browser; chromium-headless-shell on PATH
// otherwise), DUSTWELL_PLAYTEST (build/release/playtest otherwise) and DUSTWELL_WEB_SHOTS (where the screenshots of
// each step go; build/web/browser-test otherwise).
//
// Where to tap comes from the game itself: playtest plays the same steps at the same window size and lists its
// buttons, in canvas units, before each of them. The page holds no probe of its own; what the game kept is read
// from the browser's storage, as the game will read it after a reload.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {findBrowser, kBrowserArguments, serve} from './page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = path.resolve(process.argv[2] ?? path.join(root, 'build/web/page'));
const shots = path.resolve(process.env.DUSTWELL_WEB_SHOTS ?? path.join(root, 'build/web/browser-test'));
const playtest = process.env.DUSTWELL_PLAYTEST ?? path.join(root, 'build/release/playtest');

const devices = [
  {name: 'phone', viewport: {width: 900, height: 415}, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true},
  {name: 'tablet', viewport: {width: 1024, height: 768}, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
];

// The interface is laid out on a canvas at least 600 units wide and 450 high, scaled to fit the window.
const kCanvas = {x: 600, y: 450};
// Where the data folder is kept, and the colony in it.
const kStorage = {database: '/dustwell', store: 'FILE_DATA', save: '/dustwell/qx.plm'};
// Frames to wait at most for something the game does in its own time, such as loading the colony.
const kMostFrames = 1200;
// A Shack's price in Wood.
const kShackWood = 15;
// What tells one colony from another once the Shack is placed: Wood, Metal, the colonists and the building site.
const kColonyMembers = ['Rlemn', 'Rfier', 'nrOameni', 'cladireNeterminata1'];

// --- Where the game's buttons are ------------------------------------------------------------------------------------

// The same steps as the browser plays, for playtest, each stage marked so that its buttons can be told apart. The
// gestures that aren't button presses are played too, so that a change of layout that moves them fails here, with
// playtest's word for it, rather than as a puzzle in the browser.
function plan(device) {
  return `
print scene
buttons
press NewGame
until scene == 1 10
print scene
buttons
press NextPage
print scene
buttons
press TutorialInceputulJocului
print scene
buttons
press OpenConstructionMenu
print scene
buttons
press CreazaCasa1
print scene
buttons
drag-screen ${device.handle.x} ${device.handle.y} ${device.handle.x + device.move.x} ${device.handle.y + device.move.y}
expect "text:Something is in the way" == 0
press ConstruiesteCasa1
press OpenResources
expect "text:What comes from where" == 1
print scene
buttons
key Back
expect "text:What comes from where" == 0
restart
print scene
buttons
`;
}

function readButtons(device, pixels) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dustwell-positions-'));
  let output;
  try {
    output = execFileSync(playtest, ['--size', `${pixels.x}x${pixels.y}`, '--data-dir', folder, '-'],
                          {input: plan(device), encoding: 'utf8'});
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  const stages = [];
  for (const line of output.split('\n')) {
    if (line.startsWith('scene = ')) stages.push(new Map());
    const button = /^button (.*) at (-?\d+) (-?\d+) (\d+) (\d+)$/.exec(line);
    if (!button) continue;
    const [x, y, width, height] = button.slice(2).map(Number);
    for (const action of button[1].split(' ')) stages.at(-1).set(action, {x: x + width / 2, y: y + height / 2, width, height});
  }
  const [menu, welcome, secondCard, colony, buildMenu, placing, resources, savedMenu] = stages;
  return {menu, welcome, secondCard, colony, buildMenu, placing, resources, savedMenu};
}

// --- Looking at the screen -------------------------------------------------------------------------------------------

// Pictures are compared in a page of their own, which decodes them: the mean difference of their pixels, 0 to 255,
// over a rectangle in canvas units, or the whole picture.
async function difference(judge, first, second, scale, rect) {
  return judge.evaluate(async ([a, b, box]) => {
    const pixels = async data => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const area = box ?? {x: 0, y: 0, width: image.width, height: image.height};
      return context.getImageData(area.x, area.y, area.width, area.height).data;
    };
    const [one, two] = await Promise.all([pixels(a), pixels(b)]);
    let sum = 0;
    for (let i = 0; i < one.length; i += 4) {
      sum += Math.abs(one[i] - two[i]) + Math.abs(one[i + 1] - two[i + 1]) + Math.abs(one[i + 2] - two[i + 2]);
    }
    return sum / (3 * one.length / 4);
  }, [first.toString('base64'), second.toString('base64'), rect && {
    x: Math.round(rect.x * scale), y: Math.round(rect.y * scale),
    width: Math.round(rect.width * scale), height: Math.round(rect.height * scale)}]);
}

// --- What the game kept ----------------------------------------------------------------------------------------------

function storedFile(page, name) {
  return page.evaluate(([storage, file]) => new Promise((resolve, reject) => {
    const opening = indexedDB.open(storage.database);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains(storage.store)) return resolve(null);
      const store = database.transaction(storage.store).objectStore(storage.store);
      const keys = store.getAllKeys();
      const entry = store.get(file);
      entry.onsuccess = () => {
        database.close();
        const contents = entry.result && entry.result.contents;
        resolve({keys: keys.result, bytes: contents ? Array.from(contents) : null});
      };
    };
  }), [kStorage, name]);
}

// The members of the saved record, by name: floats, bools and strings, and each position as [x, y]. The stream is
// the game's own record layout; only what it uses is read.
function readRecord(bytes) {
  const data = Buffer.from(bytes);
  let at = 0;
  const int32 = () => (at += 4, data.readInt32LE(at - 4));
  const byte = () => data[at++];
  const text = () => {
    let length = 0;
    for (let shift = 0; ; shift += 7) {
      const part = byte();
      length |= (part & 0x7f) << shift;
      if (!(part & 0x80)) break;
    }
    return (at += length, data.toString('utf8', at - length, at));
  };
  at = 17;  // The header.
  if (byte() !== 0x0c) throw new Error('no library record');
  int32(), text();
  if (byte() !== 0x05) throw new Error('no class record');
  int32(), text();
  const count = int32();
  const names = Array.from({length: count}, text);
  const types = Array.from({length: count}, byte);
  const infos = types.map(type => (type === 0 || type === 7 ? byte() : null));
  int32();
  const members = {};
  const arrays = {};
  names.forEach((name, i) => {
    if (types[i] === 0) {
      members[name] = infos[i] === 1 ? byte() !== 0 : (at += 4, data.readFloatLE(at - 4));
    } else if (byte() === 0x06) {
      int32();
      members[name] = text();
    } else if (data[at - 1] === 0x09) {
      arrays[int32()] = name;
    } else {
      members[name] = null;
    }
  });
  while (data[at] === 0x0f) {
    at++;
    const id = int32();
    const length = int32();
    at++;
    members[arrays[id]] = Array.from({length}, () => (at += 4, data.readFloatLE(at - 4)));
  }
  return members;
}

async function storedColony(page) {
  const file = await storedFile(page, kStorage.save);
  return file && file.bytes ? {keys: file.keys, colony: readRecord(file.bytes)} : {keys: file ? file.keys : [], colony: null};
}

// --- Touch -----------------------------------------------------------------------------------------------------------

async function frames(page, count) {
  await page.evaluate(n => new Promise(resolve => {
    const next = left => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
    next(n);
  }), count);
}

async function until(page, what, test) {
  for (let frame = 0; frame < kMostFrames; frame += 10) {
    if (await test()) return;
    await frames(page, 10);
  }
  throw new Error(`${what} did not happen within ${kMostFrames} frames`);
}

function touches(session, type, points) {
  return session.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((point, id) => ({x: point.x, y: point.y, id, radiusX: 4, radiusY: 4, force: 1}))});
}

// Fingers go down on the first points, move in steps to the last and lift, a frame between moves.
async function gesture(page, session, from, to, moves = 12) {
  await touches(session, 'touchStart', from);
  await frames(page, 2);
  for (let move = 1; move <= moves; move++) {
    const along = move / moves;
    await touches(session, 'touchMove', from.map((point, i) => ({
      x: point.x + (to[i].x - point.x) * along, y: point.y + (to[i].y - point.y) * along})));
    await frames(page, 1);
  }
  await touches(session, 'touchEnd', []);
  await frames(page, 2);
}

// --- One device's play -----------------------------------------------------------------------------------------------

async function play(open, judge, url, device, record) {
  const pixels = {x: Math.round(device.viewport.width * device.deviceScaleFactor),
                  y: Math.round(device.viewport.height * device.deviceScaleFactor)};
  const unit = Math.min(device.viewport.width / kCanvas.x, device.viewport.height / kCanvas.y);
  const canvasWidth = device.viewport.width / unit;
  // The building to place comes up beside the interface's bottom right; its handle is found by how the canvas is
  // laid out at this width, and playtest confirms it with the same drag.
  device.handle = canvasWidth > 700 ? {x: 494, y: 420} : {x: 269, y: 419};
  device.move = {x: -40, y: -20};
  const buttons = readButtons(device, pixels);
  const at = point => ({x: point.x * unit, y: point.y * unit});

  // The browser keeps its profile in a folder, so that it can be closed and opened again on the same storage, as when
  // a phone's browser is ended and started again.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `dustwell-${device.name}-`));
  let context = await open(profile, device);
  const errors = [];
  const watch = (page, tab) => {
    page.on('console', message => message.type() === 'error' && errors.push(`${tab}: ${message.text()}`));
    page.on('pageerror', error => errors.push(`${tab}: ${error.message}`));
  };
  let page = context.pages()[0] ?? await context.newPage();
  watch(page, 'first tab');
  let session = await context.newCDPSession(page);
  const shot = async name => {
    const picture = await page.screenshot();
    fs.writeFileSync(path.join(shots, `${device.name}-${name}.png`), picture);
    return picture;
  };
  const tap = async (stage, action) => {
    const button = stage && stage.get(action);
    if (!button) throw new Error(`playtest shows no button ${action} at this step`);
    await page.touchscreen.tap(at(button).x, at(button).y);
    await frames(page, 20);
  };
  const started = async () => {
    await until(page, 'the game start', () => page.evaluate(() => typeof Module !== 'undefined' && !!Module.calledRun));
    await frames(page, 30);
  };
  // Load Game from the menu, then leave the page: the colony it saves as it goes must be the one loaded, gone on from
  // where it was.
  const loadAndLeave = async (kept, name) => {
    await tap(buttons.savedMenu, 'MENIU.LoadGame');
    await frames(page, 120);
    await shot(name);
    await page.reload();
    await started();
    const again = (await storedColony(page)).colony;
    if (!(again.inumaraSecunde > kept.inumaraSecunde || again.inumaraZile > kept.inumaraZile)) {
      throw new Error('the colony saved on leaving did not go on from the one loaded');
    }
    for (const member of kColonyMembers) {
      if (again[member] !== kept[member]) throw new Error(`${member} was ${kept[member]} and is ${again[member]}`);
    }
  };
  const differs = (a, b, rect) => difference(judge, a, b, unit * device.deviceScaleFactor, rect);
  // A window's rectangle, in canvas units, from the buttons at its top right and bottom left corners.
  const between = (topRight, bottomLeft) => {
    const left = bottomLeft.x - bottomLeft.width / 2;
    const top = topRight.y - topRight.height / 2;
    return {x: left, y: top, width: topRight.x + topRight.width / 2 - left,
            height: bottomLeft.y + bottomLeft.height / 2 - top};
  };

  const steps = [
    ['main menu', async () => {
      const empty = await page.screenshot();
      await page.goto(url);
      await started();
      const menu = await shot('main-menu');
      if (await differs(empty, menu) < 20) throw new Error('the menu is not drawn');
    }],
    ['New Game', async () => {
      await tap(buttons.menu, 'MENIU.NewGame');
      await until(page, 'a new colony in the browser\'s storage', async () => (await storedColony(page)).colony);
      await frames(page, 30);
      await shot('new-game');
    }],
    ['the welcome cards', async () => {
      const first = await shot('welcome-card-1');
      await tap(buttons.welcome, 'NextPage');
      const second = await shot('welcome-card-2');
      const cardRect = between(buttons.secondCard.get('GameManager.TutorialInceputulJocului'),
                               buttons.secondCard.get('PreviousPage'));
      if (await differs(first, second, cardRect) < 4) throw new Error('Next did not turn the card');
      await tap(buttons.secondCard, 'GameManager.TutorialInceputulJocului');
      const closed = await shot('welcome-closed');
      if (await differs(second, closed, cardRect) < 4) throw new Error('the card did not close');
    }],
    ['a Shack placed by a drag and accepted', async () => {
      const before = (await storedColony(page)).colony;
      await tap(buttons.colony, 'OpenConstructionMenu');
      await shot('construction-menu');
      await tap(buttons.buildMenu, 'BuildingsManager.CreazaCasa1');
      await shot('placing');
      const handle = at(device.handle);
      const to = at({x: device.handle.x + device.move.x, y: device.handle.y + device.move.y});
      await gesture(page, session, [handle], [to]);
      await shot('placed');
      await tap(buttons.placing, 'ConfirmCancelBuild.ConstruiesteCasa1');
      await until(page, 'the Shack paid for in the stored colony',
                  async () => (await storedColony(page)).colony.Rlemn === before.Rlemn - kShackWood);
      const {keys} = await storedColony(page);
      const drafts = keys.filter(key => key.includes('.tmp'));
      if (drafts.length > 0) throw new Error(`drafts reached the browser's storage: ${drafts}`);
      await shot('accepted');
    }],
    ['a pinch that zooms', async () => {
      const before = await shot('before-pinch');
      const middle = {x: device.viewport.width / 2, y: device.viewport.height / 2};
      const spread = 40;
      await gesture(page, session, [{x: middle.x - spread, y: middle.y}, {x: middle.x + spread, y: middle.y}],
                    [{x: middle.x - 3 * spread, y: middle.y}, {x: middle.x + 3 * spread, y: middle.y}]);
      const after = await shot('pinched');
      if (await differs(before, after) < 8) throw new Error('the view did not change with a pinch');
    }],
    ['a pan', async () => {
      const before = await shot('before-pan');
      const from = {x: device.viewport.width * 0.3, y: device.viewport.height * 0.55};
      await gesture(page, session, [from], [{x: from.x + device.viewport.width * 0.25, y: from.y - 40}]);
      const after = await shot('panned');
      if (await differs(before, after) < 8) throw new Error('the view did not move with a drag');
    }],
    ['a turn of the screen and back', async () => {
      // The drawing buffer fills the page at the device's pixel ratio, whichever way the screen is held.
      const filled = async (width, height) => {
        await page.setViewportSize({width, height});
        await until(page, `a canvas of ${width}x${height} at the device's ratio`, () => page.evaluate(
            ([w, h, ratio]) => {
              const canvas = document.getElementById('canvas');
              return Math.abs(canvas.width - w * ratio) <= 1 && Math.abs(canvas.height - h * ratio) <= 1;
            }, [width, height, device.deviceScaleFactor]));
        await frames(page, 30);
      };
      const {width, height} = device.viewport;
      await filled(height, width);
      await shot('turned');
      await filled(width, height);
      await shot('turned-back');
    }],
    ['the back key on a window', async () => {
      const before = await shot('before-window');
      await tap(buttons.colony, 'OpenResources');
      const open = await shot('window-open');
      const windowRect = between(buttons.resources.get('MeniuPrinAfiseazaBtn.AscudeMeniuriResurse'),
                                 buttons.resources.get('OpenConstructionMenu'));
      await page.evaluate(() => history.back());
      await frames(page, 30);
      const closed = await shot('window-closed-by-back');
      if (!page.url().startsWith(url)) throw new Error('going back left the game');
      const opened = await differs(before, open, windowRect);
      if (opened < 8) throw new Error('the window did not open');
      if (await differs(before, closed, windowRect) > opened / 2) throw new Error('the back key did not close the window');
    }],
    ['a reload and Load Game bring back the same colony', async () => {
      await page.reload();
      await started();
      await shot('menu-after-reload');
      // As the page was left, the colony was saved.
      await loadAndLeave((await storedColony(page)).colony, 'loaded');
    }],
    ['the browser closed and opened again, and Load Game bring back the same colony', async () => {
      const kept = (await storedColony(page)).colony;
      await context.close();
      context = await open(profile, device);
      page = context.pages()[0] ?? await context.newPage();
      watch(page, 'reopened tab');
      session = await context.newCDPSession(page);
      await page.goto(url);
      await started();
      await shot('menu-after-reopening');
      const stored = (await storedColony(page)).colony;
      if (!stored) throw new Error('the browser\'s storage holds no colony after the browser was opened again');
      for (const member of kColonyMembers) {
        if (stored[member] !== kept[member]) throw new Error(`${member} was ${kept[member]} and is ${stored[member]}`);
      }
      await loadAndLeave(stored, 'loaded-after-reopening');
    }],
    ['a second tab refused', async () => {
      const second = await context.newPage();
      watch(second, 'second tab');
      await second.goto(url);
      const notice = second.locator('#notice');
      await notice.waitFor({state: 'visible'});
      const words = await notice.innerText();
      fs.writeFileSync(path.join(shots, `${device.name}-second-tab.png`), await second.screenshot());
      if (!/another tab/.test(words)) throw new Error(`the notice says: ${words}`);
      await second.close();
    }],
  ];

  for (const [name, step] of steps) {
    const seen = errors.length;
    try {
      await step();
      if (errors.length > seen) throw new Error(`the console says: ${errors.slice(seen).join(' | ')}`);
      record(`${device.name}: ${name}`, null);
    } catch (error) {
      record(`${device.name}: ${name}`, error);
      await shot('failed').catch(() => {});
      break;  // Each step plays on from the last.
    }
  }
  await context.close();
  fs.rmSync(profile, {recursive: true, force: true});
}

// --- The run ---------------------------------------------------------------------------------------------------------

const results = [];
const record = (name, error) => {
  results.push({name, error});
  console.log(`${error ? 'FAIL' : 'ok  '} ${name}${error ? ': ' + error.message : ''}`);
};

fs.mkdirSync(shots, {recursive: true});
for (const old of fs.readdirSync(shots)) if (old.endsWith('.png')) fs.rmSync(path.join(shots, old));
const server = await serve(pageFolder);
const url = `http://127.0.0.1:${server.address().port}/`;
const launch = {executablePath: findBrowser(), args: kBrowserArguments};
const open = (profile, device) => chromium.launchPersistentContext(profile, {...launch, ...device, acceptDownloads: true});
const browser = await chromium.launch(launch);
try {
  const judge = await (await browser.newContext()).newPage();
  for (const device of devices) await play(open, judge, url, device, record);
} finally {
  await browser.close();
  server.close();
}
const failed = results.filter(result => result.error).length;
const planned = devices.length * 11;
console.log(`Screenshots in ${shots}`);
console.log(`${results.length - failed} passed, ${failed + planned - results.length} failed`);
process.exitCode = failed > 0 || results.length < planned ? 1 : 0;
