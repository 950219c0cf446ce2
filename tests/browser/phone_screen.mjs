// Drives Debian's chromium (headless, phone viewport) through the real login of a running hub to the
// phone page's screen tab. Environment: PHONE_URL, PHONE_CODE, SCREENSHOT_DIR. Talks with the test in
// lines: prints "LOGGED_IN" on the screen tab and waits for a line (the PC user shares for the phones
// logged in then), prints "PIXEL r g b width height" once frames are drawn, "FORMATS <png> <asked>"
// with the first three image bytes of a stream opened without and with ?format=jpeg, "TAPPED" after a tap at the
// screen position (300, 200) of 1280 × 800, waits for a line before the tap while control is locked,
// prints "TOAST <text>", then logs a second phone in, which must be told that it waits for the PC
// user's consent ("WAITING <note>"), and prints "DONE".
import { chromium } from "playwright-core";
import { mkdirSync } from "node:fs";
import { createInterface } from "node:readline";

const url = process.env.PHONE_URL;
const shots = process.env.SCREENSHOT_DIR;
const lines = createInterface({ input: process.stdin });
const nextLine = () => new Promise((resolve) => lines.once("line", resolve));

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
  // The page must work under its Content-Security-Policy: a blocked script or style is an error.
  const blocked = [];
  page.on("console", (message) => {
    if (message.type() === "error" && /Content Security Policy/i.test(message.text())) blocked.push(message.text());
  });
  page.setDefaultTimeout(60000);

  const logIn = async (phone) => {
    await phone.goto(url + "/");
    await phone.fill("#pin", process.env.PHONE_CODE);
    await Promise.all([phone.waitForURL(url + "/"), phone.click("button[type=submit]")]);
    await phone.waitForSelector("text=Dein Hub auf dem Handy");
    await phone.click(".tab[data-tab=screen]");
  };
  await logIn(page);
  console.log("LOGGED_IN");
  await nextLine();

  // Frames arrive through the live stream and are drawn onto the canvas.
  const canvas = page.locator("canvas[data-role=live]");
  await page.waitForFunction(() => {
    const node = document.querySelector("canvas[data-role=live]");
    return node && node.width > 0 && node.style.display !== "none";
  });
  const pixel = await page.evaluate(() => {
    const node = document.querySelector("canvas[data-role=live]");
    const data = node.getContext("2d").getImageData(Math.floor(node.width * 300 / 1280),
                                                    Math.floor(node.height * 250 / 800), 1, 1).data;
    return [data[0], data[1], data[2], node.width, node.height];
  });
  console.log("PIXEL " + pixel.join(" "));
  // The stream's first image bytes without a format asked for and with JPEG asked for.
  const magic = await page.evaluate(async () => {
    const firstBytes = async (query) => {
      const controller = new AbortController();
      const answer = await fetch("/api/remote/live.bin" + query, { signal: controller.signal });
      const reader = answer.body.getReader();
      let bytes = new Uint8Array(0);
      while (bytes.length < 7) {
        const { value, done } = await reader.read();
        if (done) break;
        const joined = new Uint8Array(bytes.length + value.length);
        joined.set(bytes);
        joined.set(value, bytes.length);
        bytes = joined;
      }
      controller.abort();
      return Array.from(bytes.subarray(4, 7), (byte) => byte.toString(16).padStart(2, "0")).join("");
    };
    return [await firstBytes(""), await firstBytes("?format=jpeg")];
  });
  console.log("FORMATS " + magic.join(" "));
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await page.locator("[data-panel=screen] h2").scrollIntoViewIfNeeded();
    await page.evaluate(() => document.querySelector("[data-panel=screen] h2").scrollIntoView());
    await page.screenshot({ path: shots + "/phone_screen.png" });
  }

  // The sharing state arrives by its own poll and rewrites the badges above the picture, which can
  // change their line wrapping and move the picture: tap only once it is shown, or the tap's position
  // is read from a picture that moves before the finger lands (seen on a loaded machine).
  await page.waitForSelector("text=Steuerung: ERLAUBT");
  const tapAt = async (x, y) => {
    const box = await canvas.boundingBox();
    await page.touchscreen.tap(box.x + x * box.width, box.y + y * box.height);
  };
  await tapAt(300 / 1280, 200 / 800);
  console.log("TAPPED");

  // Control locked on the PC: the tap is refused with the hub's text.
  await nextLine();
  await tapAt(320 / 1280, 220 / 800);
  await page.waitForSelector("#toast.show");
  console.log("TOAST " + (await page.textContent("#toast")));

  // A phone that logs in after the consent sees no screen until the PC user allows it too.
  const later = await (await browser.newContext({ viewport: { width: 360, height: 740 }, isMobile: true,
                                                  hasTouch: true })).newPage();
  later.setDefaultTimeout(60000);
  await logIn(later);
  await later.waitForSelector("text=noch nicht mit diesem Gerät");
  const frames = await later.evaluate(() => document.querySelector("canvas[data-role=live]").style.display);
  console.log("WAITING " + frames);
  if (blocked.length > 0) throw new Error("failed: blocked by the page's policy: " + blocked.join(" | "));
  console.log("DONE");
} finally {
  lines.close();
  await browser.close();
}
