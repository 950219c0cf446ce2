// Drives Debian's chromium (headless, phone viewport) against a running phone companion.
// Environment: PHONE_URL, PHONE_CODE, SCREENSHOT_DIR. Prints "NEW_CODE" and waits for a line on stdin
// while the PC makes a new code; prints "DONE" when every step passed.
import { chromium } from "playwright-core";
import { mkdirSync } from "node:fs";
import { createInterface } from "node:readline";

const url = process.env.PHONE_URL;
const code = process.env.PHONE_CODE;
const shots = process.env.SCREENSHOT_DIR;
const wrong = code === "000000" ? "000001" : "000000";
const lines = createInterface({ input: process.stdin });
const nextLine = () => new Promise((resolve) => lines.once("line", resolve));

function check(condition, what) {
  if (!condition) throw new Error("failed: " + what);
  console.log("ok: " + what);
}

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
  page.setDefaultTimeout(30000);

  await page.goto(url + "/");
  check((await page.title()) === "Vopa Game Hub verbinden", "the login page");
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: shots + "/phone_login.png" });
  }

  // A wrong code shows the alert with the server's text.
  const alert = new Promise((resolve) => {
    page.once("dialog", async (dialog) => {
      const text = dialog.message();
      await dialog.dismiss();
      resolve(text);
    });
  });
  await page.fill("#pin", wrong);
  await page.click("button[type=submit]");
  check((await alert) === "Verbindungscode ist falsch.", "a wrong code shows the alert");

  // The right code opens the phone page with the prepared game and the counters.
  await page.fill("#pin", code);
  await Promise.all([page.waitForURL(url + "/"), page.click("button[type=submit]")]);
  await page.waitForSelector("text=Dein Hub auf dem Handy");
  await page.waitForFunction(() => document.getElementById("countGames").textContent === "1");
  check((await page.textContent("#countApps")) === "0", "the apps counter");
  check(Number(await page.textContent("#countOnline")) >= 1, "the online counter holds the built-in entry");
  check((await page.textContent("#who")) === "Mia <Tester>", "the display name shows its markup literally");
  check((await page.textContent("#games")).includes("Helper Game"), "the prepared game is listed");
  check((await page.textContent("#games")).includes("● BEREIT"), "the game is ready");
  if (shots) await page.screenshot({ path: shots + "/phone_page.png" });

  // Starting the game on the PC: the toast, then "● LÄUFT" at a later poll.
  await page.click("text=▶ Auf PC starten");
  await page.waitForSelector("#toast.show");
  check((await page.textContent("#toast")) === "Spiel wird auf dem PC gestartet", "the start toast");
  await page.waitForSelector("#games >> text=● LÄUFT", { timeout: 60000 });
  check(true, "the next polls show the game running");

  // Stopping it.
  await page.click("text=■ Stop");
  await page.waitForSelector("#games >> text=● BEREIT", { timeout: 60000 });
  check((await page.$("text=■ Stop")) === null, "the stop button is gone once the game ended");

  // A new code on the PC sends the phone back to the login page at its next poll.
  console.log("NEW_CODE");
  await nextLine();
  await page.waitForFunction(() => document.title === "Vopa Game Hub verbinden", null, { timeout: 20000 });
  check(true, "a new code sends the phone to the login page");

  // Nine wrong codes from one client: the ninth is refused with 429.
  const statuses = [];
  for (let i = 0; i < 9; i++) {
    const answer = await page.request.post(url + "/api/login", { data: { pin: wrong } });
    statuses.push(answer.status());
  }
  check(statuses.slice(0, 8).every((s) => s === 401) && statuses[8] === 429, "nine wrong codes give 429: " + statuses);
  if (blocked.length > 0) throw new Error("failed: blocked by the page's policy: " + blocked.join(" | "));
  console.log("DONE");
} finally {
  lines.close();
  await browser.close();
}
