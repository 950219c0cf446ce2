// Drives Debian's chromium (headless, a 390 × 844 touch phone) through the real login of a running hub
// to the screen tab and controls the PC with fingers. Environment: PHONE_URL, PHONE_CODE,
// SCREENSHOT_DIR. Talks with the test in lines: prints "LOGGED_IN" on the screen tab and waits for a
// line (the PC user shares and allows control). Then each gesture is followed by "STEP <name>" and a
// wait for a line, while the test collects what arrived on its X window:
//   TAP_ZOOM1   a tap at the screen position (300, 200) of 1280 × 800, not zoomed
//   TAP_ZOOM2   a two-finger pinch to zoom 2 about the picture's centre, a one-finger pan, then a tap at
//               the screen position (400, 300) found from the picture as it was before the zoom
//   LONG_PRESS  the zoom reset by its button, a finger held at (350, 250)
//   SCROLL      two fingers moved down together over (300, 200)
//   CTRL_TAB    Strg (shown pressed), then Tab in the key row
//   TEXT        "ab" and Enter in the text field (the field is emptied), then Enter in the empty field
//   TAP_FULL    full screen (portrait, then landscape: the whole picture and the key row measured), a
//               tap at (300, 200)
// then "LOCK" and a wait for a line (the PC locks control), "REFUSED <count> <text>" after taps and a
// swipe (the toasts shown), and "DONE". A check that fails prints "FAIL <what>".
import { chromium } from "playwright-core";
import { mkdirSync } from "node:fs";
import { createInterface } from "node:readline";

const url = process.env.PHONE_URL;
const shots = process.env.SCREENSHOT_DIR;
const lines = createInterface({ input: process.stdin });
const nextLine = () => new Promise((resolve) => lines.once("line", resolve));
const step = async (name) => {
  console.log("STEP " + name);
  await nextLine();
};
const check = (ok, what) => {
  if (!ok) console.log("FAIL " + what);
};
const near = (a, b, tolerance = 1.5) => Math.abs(a - b) <= tolerance;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  page.setDefaultTimeout(60000);
  const touch = await context.newCDPSession(page);
  const fingers = (type, points) =>
    touch.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  // Fingers moved from `from` to `to` (lists of points) in small steps, as a hand does.
  const slide = async (from, to, steps = 12) => {
    await fingers("touchStart", from);
    for (let i = 1; i <= steps; i++) {
      await fingers("touchMove", from.map(([x, y], k) => [x + (to[k][0] - x) * i / steps, y + (to[k][1] - y) * i / steps]));
      await page.waitForTimeout(16);
    }
    await fingers("touchEnd", []);
  };

  await page.goto(url + "/");
  await page.fill("#pin", process.env.PHONE_CODE);
  await Promise.all([page.waitForURL(url + "/"), page.click("button[type=submit]")]);
  await page.waitForSelector("text=Dein Hub auf dem Handy");
  await page.click(".tab[data-tab=screen]");
  console.log("LOGGED_IN");
  await nextLine();

  await page.waitForFunction(() => {
    const node = document.querySelector("canvas[data-role=live]");
    return node && node.width > 0 && node.style.display !== "none";
  });
  // Taps only once the badges stopped changing (their wrapping moves the picture).
  await page.waitForSelector("text=Steuerung: ERLAUBT");
  // The picture and its keys in the middle of the page, where they stay while they are measured.
  await page.evaluate(() => document.querySelector("[data-role=stage]").scrollIntoView({ block: "center" }));
  const canvas = page.locator("canvas[data-role=live]");
  const area = page.locator("[data-role=screen-area]");

  // Fingertip sizes: every visible button of the section 44 px each way, the text field's font 16 px.
  const sizes = await page.evaluate(() => {
    const section = document.getElementById("screen-section");
    const boxes = Array.from(section.querySelectorAll("button, input"))
      .map((node) => node.getBoundingClientRect()).filter((box) => box.width > 0);
    return { width: Math.min(...boxes.map((box) => box.width)), height: Math.min(...boxes.map((box) => box.height)),
             font: parseFloat(getComputedStyle(section.querySelector("[data-role=text]")).fontSize) };
  });
  check(sizes.width >= 44 && sizes.height >= 44, "smallest target " + sizes.width + "×" + sizes.height);
  check(sizes.font >= 16, "text field font " + sizes.font);

  const at = (box, x, y) => [box.x + x / 1280 * box.width, box.y + y / 800 * box.height];
  const tapAt = async ([x, y]) => {
    await fingers("touchStart", [[x, y]]);
    await fingers("touchEnd", []);
  };
  const flat = await canvas.boundingBox();
  await tapAt(at(flat, 300, 200));
  await step("TAP_ZOOM1");

  // Pinch: fingers 60 px apart around the picture's centre end 120 px apart: zoom 2 about the centre.
  const centre = [flat.x + flat.width / 2, flat.y + flat.height / 2];
  await slide([[centre[0] - 30, centre[1]], [centre[0] + 30, centre[1]]],
              [[centre[0] - 60, centre[1]], [centre[0] + 60, centre[1]]]);
  const zoomed = await canvas.boundingBox();
  check(near(zoomed.width, flat.width * 2) && near(zoomed.height, flat.height * 2),
        "pinch zoom " + zoomed.width / flat.width);
  check(near(zoomed.x + zoomed.width / 2, centre[0]) && near(zoomed.y + zoomed.height / 2, centre[1]),
        "zoomed about the fingers");
  if (shots) {
    // The header's logo belongs in the picture: wait until it is loaded (or known missing).
    await page.waitForFunction(() => Array.from(document.images).every((image) => image.complete));
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: shots + "/phone_screen_zoomed.png" });
  }
  // One finger moves the zoomed picture (30 px right) and sends nothing to the PC.
  const before = (await canvas.boundingBox()).x;
  await slide([[centre[0], centre[1] + 20]], [[centre[0] + 30, centre[1] + 20]]);
  check(near((await canvas.boundingBox()).x, before + 30), "one finger pans the zoomed picture");
  // The point (400, 300) was at `p` before the zoom; zoom 2 about the centre and the pan put it here.
  const [px, py] = at(flat, 400, 300);
  await tapAt([centre[0] + (px - centre[0]) * 2 + 30, centre[1] + (py - centre[1]) * 2]);
  await step("TAP_ZOOM2");

  await page.click("[data-role=zoom-reset]");
  const reset = await canvas.boundingBox();
  check(near(reset.width, flat.width) && near(reset.x, flat.x) && near(reset.y, flat.y), "zoom reset");
  const [lx, ly] = at(flat, 350, 250);
  await fingers("touchStart", [[lx, ly]]);
  await page.waitForTimeout(900);  // the gesture itself: a finger held longer than a tap
  await fingers("touchEnd", []);
  await step("LONG_PRESS");

  const [sx, sy] = at(flat, 300, 200);
  await slide([[sx - 25, sy], [sx + 25, sy]], [[sx - 25, sy + 80], [sx + 25, sy + 80]]);
  check(near((await canvas.boundingBox()).width, flat.width), "scrolling does not zoom");
  await step("SCROLL");

  const ctrl = page.locator("[data-key=ctrl]");
  await ctrl.tap();
  check((await ctrl.getAttribute("aria-pressed")) === "true", "Strg shown pressed");
  await page.locator("[data-key=tab]").tap();
  await page.waitForFunction(() => document.querySelector("[data-key=ctrl]").getAttribute("aria-pressed") === "false");
  await step("CTRL_TAB");

  const field = page.locator("[data-role=text]");
  await field.fill("ab");
  await field.press("Enter");
  check((await field.inputValue()) === "", "the field is emptied");
  await field.press("Enter");
  await step("TEXT");

  // Full screen: the stage fills the viewport, the picture is whole, the key row below it.
  const measure = async (name, viewport) => {
    await page.setViewportSize(viewport);
    await page.waitForFunction(([width, height]) => {
      const box = document.querySelector("[data-role=stage]").getBoundingClientRect();
      return box.width === width && box.height === height;
    }, [viewport.width, viewport.height]);
    await page.waitForFunction(() => {  // fitted to the new size
      const picture = document.querySelector("canvas[data-role=live]").getBoundingClientRect();
      const room = document.querySelector("[data-role=screen-area]").getBoundingClientRect();
      return Math.abs(picture.width - room.width) < 2 || Math.abs(picture.height - room.height) < 2;
    });
    const picture = await canvas.boundingBox();
    const keys = await page.locator("[data-role=keys]").boundingBox();
    const inside = (box) => box.x >= -0.5 && box.y >= -0.5 && box.x + box.width <= viewport.width + 0.5 &&
                            box.y + box.height <= viewport.height + 0.5;
    check(inside(picture), name + ": picture inside the screen " + JSON.stringify(picture));
    check(inside(keys), name + ": key row inside the screen " + JSON.stringify(keys));
    check(picture.y + picture.height <= keys.y + 0.5, name + ": key row below the picture");
    check(near(picture.width / picture.height, 1280 / 800, 0.02), name + ": aspect " + picture.width / picture.height);
    check(near(picture.width, viewport.width) || near(picture.y + picture.height, keys.y),
          name + ": the picture fills its room");
    return picture;
  };
  await page.locator("[data-key=full]").tap();
  await measure("portrait", { width: 390, height: 844 });
  const wide = await measure("landscape", { width: 844, height: 390 });
  check(wide.height > flat.height, "landscape shows the picture larger");
  if (shots) await page.screenshot({ path: shots + "/phone_screen_full.png" });
  await tapAt(at(wide, 300, 200));
  await step("TAP_FULL");
  await page.click("[data-role=full-exit]").catch(() => {});
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  await page.setViewportSize({ width: 390, height: 844 });

  // Control locked: the hub's reason once, however often the finger tries.
  console.log("LOCK");
  await nextLine();
  await page.waitForSelector("text=Steuerung: GESPERRT");
  await page.evaluate(() => {
    window.toasts = [];
    const show = window.vopaToast;
    window.vopaToast = (text) => { window.toasts.push(text); show(text); };
  });
  const locked = await canvas.boundingBox();
  for (const [x, y] of [[300, 200], [320, 220], [340, 240]]) await tapAt(at(locked, x, y));
  const [wx, wy] = at(locked, 300, 300);
  await slide([[wx, wy]], [[wx + 80, wy]]);
  await page.waitForSelector("#toast.show");
  const toasts = await page.evaluate(() => window.toasts);
  console.log("REFUSED " + toasts.length + " " + toasts[0]);
  console.log("DONE");
} finally {
  lines.close();
  await browser.close();
}
