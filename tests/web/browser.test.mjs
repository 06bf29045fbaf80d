// The browser build in a real browser (Debian's chromium, headless, driven over the DevTools protocol), against
// the native build on the same machine: every replay plays the same, screens look the same, a touch session plays
// level 1, progress survives a reload, the page works offline and can be installed. Run by tests/web/run, which
// builds both first. Writes only into its own temporary folder.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {spawn, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.resolve(process.env.PERCH_WEB_DIR || path.join(root, 'build-web'));
const perch = path.resolve(process.env.PERCH_COMMAND || path.join(root, 'build/app/perch'));
const game = path.join(root, 'game');
const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'perch-web-test-'));
// One date-time for both builds: what the game shows and reports by date is then the same.
const now = '2026-12-23T10:00:00';
const figures = {};

function findChromium() {
  if (process.env.PERCH_CHROMIUM) return process.env.PERCH_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (scripts/install-web-deps installs it; PERCH_CHROMIUM names another)');
}

let server;
let origin;
let browser;

// The page's server; stopped and started again on the same port to prove the page needs it only once.
async function startServer(port = 0) {
  server = spawn('python3', [path.join(root, 'scripts/serve-web'), '--dir', site, '--port', String(port)],
                 {stdio: ['ignore', 'pipe', 'inherit']});
  origin = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /serving (http:\/\/[^\s]+)\//.exec(text);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error('serve-web exited with ' + code)));
  });
}

async function stopServer() {
  const exited = new Promise((resolve) => server.once('exit', resolve));
  server.kill();
  await exited;
  server = null;
}

before(async () => {
  await startServer();
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                '--disable-backgrounding-occluded-windows'];
  // Chromium refuses to start as root without it; everyone else keeps the sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
                                    userDataDir: path.join(temp, 'profile'), protocolTimeout: 240000});
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  // PERCH_WEB_TEST_KEEP=1 keeps the pictures and traces for a look.
  if (process.env.PERCH_WEB_TEST_KEEP) console.log('web tests: kept ' + temp);
  else fs.rmSync(temp, {recursive: true, force: true});
  if (Object.keys(figures).length) {
    console.log('web figures:');
    for (const [name, value] of Object.entries(figures)) console.log(`  ${name}: ${value}`);
  }
});

// A page of its own (fresh storage unless a context is given), its console lines collected.
async function openPage({context, viewport, query = ''} = {}) {
  const ctx = context || await browser.createBrowserContext();
  const page = await ctx.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (msg) => (msg.type() === 'log' ? lines : errors).push(msg.text()));
  page.on('pageerror', (err) => errors.push(String(err)));
  if (viewport) await page.setViewport(viewport);
  // Headless, a page that is not in front loses the focus, and the game pauses as a window that loses it does; a
  // phone's tab in front keeps it.
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setFocusEmulationEnabled', {enabled: true});
  if (query !== null) await page.goto(origin + '/' + query, {waitUntil: 'load'});
  return {page, lines, errors, context: ctx, owned: !context};
}

async function close(p) {
  if (p.owned) await p.context.close();
  else await p.page.close();
}

const finished = (page, timeout = 120000) =>
  page.waitForFunction(() => window.perch && window.perch.exitStatus !== null, {timeout, polling: 100});

function native(args) {
  return execFileSync(perch, args, {encoding: 'utf8', env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'},
                                    maxBuffer: 64 << 20});
}

// Trace lines, with what differs by nature (the random device identifier) masked.
const traced = (lines) => lines.filter((l) => l.startsWith('[')).map((l) => l.replace(/"deviceId":"[^"]*"/g, '"deviceId":"…"'));

function replays() {
  return fs.readdirSync(path.join(game, 'replays')).filter((f) => /^Level\d+\.input$/.test(f))
    .sort((a, b) => parseInt(a.slice(5)) - parseInt(b.slice(5)));
}

test('every replay plays in the browser exactly as natively: the same trace at the same frames, the same store',
     async () => {
  const files = replays();
  assert.ok(files.length > 0);
  const failures = [];
  let browserMs = 0;
  const one = async (file) => {
    const data = path.join(temp, 'replay-' + file);
    const nativeTrace = traced(native(['run', '--game', game, '--data', data, '--input', path.join(game, 'replays', file),
                                       '--trace', '--now', now]).split('\n'));
    const nativeStore = JSON.parse(native(['prefs', '--data', data]));
    const started = Date.now();
    const p = await openPage({query: `?input=replays/${file}&trace=1&now=${now}`});
    await finished(p.page, 180000);
    browserMs += Date.now() - started;
    const status = await p.page.evaluate(() => window.perch.exitStatus);
    const stored = p.lines.find((l) => l.startsWith('stored '));
    await close(p);
    try {
      assert.equal(status, 0, `${file}: exit status; console errors:\n${p.errors.join('\n')}`);
      assert.ok(nativeTrace.some((l) => l.includes('Game Completed!')), `${file} wins natively`);
      assert.deepEqual(traced(p.lines), nativeTrace, `${file}: the browser's trace differs from the native one`);
      assert.ok(stored, `${file}: the page printed what it stored`);
      assert.deepEqual(JSON.parse(stored.slice('stored '.length)), nativeStore, `${file}: stored progress`);
    } catch (e) {
      failures.push(e.message);
    }
  };
  // Two pages at a time: as fast as two cores allow.
  const queue = [...files];
  await Promise.all([0, 1].map(async () => { while (queue.length) await one(queue.shift()); }));
  figures['replays in the browser'] = `${files.length} levels, ${(browserMs / 1000).toFixed(1)} s of page time`;
  assert.deepEqual(failures, []);
});

// Screens: the phone's and the tablet's, each against the native picture at the same size.
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const tablet = {width: 820, height: 1180, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
// Pixels whose colour differs by more than the fuzz, as a share of the picture: the two builds filter scaled
// sprites and text edges with different code (the browser's GPU, the native software renderer).
const kFuzz = '12%';
const kMostDifferent = 0.03;

function differentShare(a, b) {
  let out;
  try {
    out = execFileSync('compare', ['-metric', 'AE', '-fuzz', kFuzz, a, b, 'null:'], {encoding: 'utf8', stdio: 'pipe'});
  } catch (e) {
    if (e.status !== 1) throw e; // 1: the pictures differ; the count is on stderr all the same
    out = e.stderr;
  }
  const count = parseFloat(String(out || '').trim().split(/\s/)[0]);
  const size = execFileSync('identify', ['-format', '%w %h', a], {encoding: 'utf8'}).split(' ').map(Number);
  return count / (size[0] * size[1]);
}

for (const [device, viewport] of [['phone', phone], ['tablet', tablet]]) {
  for (const [screen, args] of [['home', []], ['level 1', ['--scene', 'Level1', '--level', '1']]]) {
    test(`the ${screen} screen on a ${device} looks as natively`, async () => {
      const w = viewport.width * viewport.deviceScaleFactor;
      const h = viewport.height * viewport.deviceScaleFactor;
      const frames = 90;
      const nativeShot = path.join(temp, `native-${device}-${screen.replace(' ', '')}.png`);
      native(['run', '--game', game, '--data', path.join(temp, `shot-${device}-${screen}`), '--frames', String(frames),
              '--now', now, '--screen', `${w}x${h}`, '--screenshot', nativeShot, ...args]);
      const query = `?clock=fixed&frames=${frames}&now=${now}` + (args.length ? '&scene=Level1&level=1' : '');
      const p = await openPage({viewport, query});
      await finished(p.page);
      const webShot = path.join(temp, `web-${device}-${screen.replace(' ', '')}.png`);
      await p.page.screenshot({path: webShot});
      await close(p);
      const share = differentShare(webShot, nativeShot);
      figures[`${screen} on a ${device} (${w}x${h}): pixels differing by more than ${kFuzz}`] = (share * 100).toFixed(2) + '%';
      assert.ok(share <= kMostDifferent, `${(share * 100).toFixed(2)}% of the pixels differ (${webShot}, ${nativeShot})`);
    });
  }
}

// A screen point (reference pixels, y up) of the game as a CSS pixel of a page of this viewport: the game's
// 1080 x 1920 screen is letterboxed into the canvas.
function toPage(point, viewport) {
  // The canvas covers the viewport: its 1080x1920 reference is widened or heightened to the screen's proportions
  // and scaled to fit, origin bottom-left.
  const W = viewport.width * viewport.deviceScaleFactor;
  const H = viewport.height * viewport.deviceScaleFactor;
  const scale = Math.min(W / 1080, H / 1920);
  return {x: point[0] * scale / viewport.deviceScaleFactor, y: (H - point[1] * scale) / viewport.deviceScaleFactor};
}

// Where an object of a native run's last frame is on the screen, by its path.
function positionOf(objectPath, args, viewport = phone) {
  const dump = path.join(temp, 'dump.json');
  const screen = `${viewport.width * viewport.deviceScaleFactor}x${viewport.height * viewport.deviceScaleFactor}`;
  // A drawn frame lays the UI out, so the run takes a screenshot.
  native(['run', '--game', game, '--data', path.join(temp, 'dump-data-' + Math.random()), '--screen', screen,
          '--screenshot', path.join(temp, 'layout.png'), '--dump-objects', dump, ...args]);
  const found = JSON.parse(fs.readFileSync(dump, 'utf8')).objects.find((o) => o.path === objectPath);
  assert.ok(found, `no ${objectPath} in the native dump`);
  return found.position;
}

const gameTime = (page) => page.evaluate(() => window.perch.time);
async function untilGameTime(page, t) {
  await page.waitForFunction((t) => window.perch.time >= t, {polling: 'raf', timeout: 60000}, t);
}
async function tap(page, viewport, point) {
  const p = toPage(point, viewport);
  await page.touchscreen.tap(p.x, p.y);
}

test('a touch session plays level 1 on a phone; the back button and the pause button work; progress survives a reload',
     async () => {
  const item = positionOf('Canvas/Levels/Content/Triple/Item', ['--frames', '3']);
  const play = positionOf('Canvas/StartView/Play', ['--frames', '4', '--input', writeScript('2 click Canvas/Levels/Content/Triple/Item[0]\n')]);
  const pause = positionOf('UI/HUD/Pause', ['--scene', 'Level1', '--level', '1', '--frames', '3']);
  const context = await browser.createBrowserContext();
  const p = await openPage({context, viewport: phone, query: '?trace=1&clock=fixed'});
  const {page, lines} = p;
  const saw = (text) => lines.some((l) => l.includes(text));
  const waitFor = async (text, timeout = 30000) => {
    const end = Date.now() + timeout;
    while (!saw(text)) {
      if (Date.now() > end) throw new Error(`no "${text}" on the console; it has:\n${lines.slice(-30).join('\n')}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  await waitFor('load Home');
  await untilGameTime(page, 0.1);
  await tap(page, phone, item);
  await untilGameTime(page, (await gameTime(page)) + 0.1);
  await tap(page, phone, play);
  await waitFor('load Level1');
  await untilGameTime(page, (await gameTime(page)) + 0.15);
  // The right half of the screen starts the flight.
  await tap(page, phone, [810, 960]);
  await waitFor('Game Started!');
  const flight = await gameTime(page);

  // The pause button stops the game's time; the phone's back button (the page's history) closes the dialog.
  await untilGameTime(page, flight + 0.3);
  await tap(page, phone, pause);
  const frameAtPause = await page.evaluate(() => window.perch.frame);
  await page.waitForFunction((f) => window.perch.frame >= f + 20, {polling: 'raf'}, frameAtPause);
  const pausedAt = await gameTime(page);
  await page.waitForFunction((f) => window.perch.frame >= f + 40, {polling: 'raf'}, frameAtPause);
  assert.equal(await gameTime(page), pausedAt, 'the game time stands while paused');
  await page.goBack();
  await page.waitForFunction((t) => window.perch.time > t, {polling: 'raf', timeout: 10000}, pausedAt);

  // The second hop, 70 frames of game time after the first, reaches the nest.
  await untilGameTime(page, flight + 70 / 60);
  await tap(page, phone, [810, 960]);
  await waitFor('Game Completed!');
  assert.ok(!saw('Game Over!'));
  assert.equal(lines.filter((l) => l.includes('audio play Worm')).length, 3, 'all three worms');

  // The store reached the browser's storage: a reload in the same profile finds level 1 completed.
  await page.waitForFunction(() => window.perch.synced > 0 && Module.perchStorage.idle(), {polling: 100});
  await page.close();
  const again = await openPage({context, viewport: phone, query: '?stored=1'});
  await again.page.waitForFunction(() => window.perch.frame > 0, {polling: 100});
  const stored = again.lines.find((l) => l.startsWith('stored '));
  assert.ok(stored, 'the page printed its store');
  const store = JSON.parse(stored.slice('stored '.length));
  assert.deepEqual(store.LastCompletedLevel, {type: 'int', value: 1});
  assert.deepEqual(store.Progress_1, {type: 'string', value: '{"value":3,"condition":3}'});
  await context.close();
});

function writeScript(text) {
  const file = path.join(temp, `script-${Math.random()}.input`);
  fs.writeFileSync(file, text);
  return file;
}

test('after the first visit the page plays offline, and it can be installed', async () => {
  // The browser's own profile: nothing is installable from an incognito one.
  const context = browser.defaultBrowserContext();
  const first = await openPage({context, viewport: phone});
  await first.page.waitForFunction(() => navigator.serviceWorker.controller || window.perch.frame > 0, {polling: 100});
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await first.page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'Chromium\'s installability check');
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  await first.page.close();

  // No server at all now: only the service worker's copies can answer.
  const port = new URL(origin).port;
  await stopServer();
  try {
    const offline = await openPage({context, viewport: phone, query: null});
    await offline.page.goto(origin + '/', {waitUntil: 'load'});
    await offline.page.waitForFunction(() => window.perch && window.perch.frame > 10, {polling: 100, timeout: 60000});
    const reached = await offline.page.evaluate(() => fetch('/not-cached-' + Date.now()).then(() => true, () => false));
    assert.equal(reached, false, 'the server is really gone');
    await offline.page.close();
  } finally {
    await startServer(port);
  }
});

test('figures: transfer size, first frame, frame times against the native build', async () => {
  // The whole first visit as transferred (gzip), and the time from navigation to the first drawn frame.
  const p = await openPage({viewport: phone, query: null});
  const cdp = await p.page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await p.page.goto(origin + '/?scene=Level1&level=1', {waitUntil: 'load'});
  await p.page.waitForFunction(() => window.perch.frame > 240, {polling: 200, timeout: 180000});
  const firstFrame = await p.page.evaluate(() => window.perch.firstFrameAt);
  // Frame times of a level on the canvas, past its first second: the game's work in a frame (the GPU draws after it)
  // and the time from one frame to the next.
  const ms = (await p.page.evaluate(() => window.perch.frameMs)).slice(60, 240);
  const gaps = (await p.page.evaluate(() => window.perch.frameGaps)).slice(60, 240);
  await close(p);
  const stats = (xs) => {
    const sorted = [...xs].sort((a, b) => a - b);
    return {mean: xs.reduce((a, b) => a + b, 0) / xs.length, p99: sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.99))]};
  };
  const {mean, p99} = stats(ms);
  const interval = stats(gaps);
  figures['transferred (gzip), first visit'] = (bytes / 1048576).toFixed(2) + ' MB (aim < 4 MB)';
  figures['navigation to first frame'] = firstFrame.toFixed(0) + ' ms (aim < 1500 ms)';
  figures['level 1 on a phone canvas (1170x2532, WebGL on swiftshader), frame'] =
    `mean ${mean.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms`;
  figures['level 1 on a phone canvas, from one frame to the next'] =
    `mean ${interval.mean.toFixed(2)} ms, p99 ${interval.p99.toFixed(2)} ms`;
  const nativeProfile = native(['run', '--game', game, '--data', path.join(temp, 'profile-native'), '--scene', 'Level1',
                                '--level', '1', '--frames', '240', '--profile', '--screen', '1170x2532', '--screenshot',
                                path.join(temp, 'profile.png')]);
  const whole = /whole frame\s+([\d.]+)\s+([\d.]+)/.exec(nativeProfile);
  figures['level 1 native at the same size (software renderer), frame'] =
    `mean ${(whole[1] / 1000).toFixed(2)} ms, p99 ${(whole[2] / 1000).toFixed(2)} ms`;

  // The simulation alone, the same replay headless in both builds.
  const replay = path.join(game, 'replays', 'Level7.input');
  const nativeSim = /whole frame\s+([\d.]+)\s+([\d.]+)/.exec(
    native(['run', '--game', game, '--data', path.join(temp, 'profile-sim'), '--input', replay, '--profile']));
  const sim = await openPage({query: '?input=replays/Level7.input&profile=1'});
  await finished(sim.page);
  const webSim = /whole frame\s+([\d.]+)\s+([\d.]+)/.exec(sim.lines.join('\n'));
  await close(sim);
  figures['Level7 replay headless, frame: browser'] = `mean ${webSim[1]} us, p99 ${webSim[2]} us`;
  figures['Level7 replay headless, frame: native'] = `mean ${nativeSim[1]} us, p99 ${nativeSim[2]} us`;
  figures['Level7 replay headless, browser / native (mean)'] = (webSim[1] / nativeSim[1]).toFixed(2) + 'x (aim <= 2x)';
  assert.ok(bytes > 0 && firstFrame > 0);
});
