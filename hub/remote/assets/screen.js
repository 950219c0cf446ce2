// The phone page's screen section: the remote status every 2.5 s while the tab is active, the live
// stream (length-prefixed JPEG frames, or PNG from a hub without JPEG) drawn onto a canvas and reopened
// when it breaks, always the newest frame (one decodes, at most one waits, older ones are dropped), and the input
// gestures, keys and text sent to the PC while the PC user allows control.
// The page calls VopaScreen.create(container, {toast, texts}) once, then section.activate() /
// deactivate() when its tab is shown or left; `texts` holds the section's texts in the hub's language.
(function () {
  'use strict';

  const STATUS_INTERVAL_MS = 2500;
  const REOPEN_MS = 350;
  const STALE_FRAME_MS = 5000;
  const STALE_REOPEN_MS = 80;
  const MOVE_EVERY_MS = 22;
  const DRAG_DISTANCE_PX = 7;
  const LONG_PRESS_MS = 550;
  const MAX_ZOOM = 5;
  const PINCH_START_PX = 24;
  const SCROLL_START_PX = 14;
  const SCROLL_NOTCH_PX = 36;
  const NOTE_REPEAT_MS = 3000;
  const MIN_FRAME_BYTES = 100;
  const MAX_FRAME_BYTES = 12000000;

  function element(tag, attributes, children) {
    const node = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes || {})) {
      if (key === 'text') node.textContent = value;
      else if (key === 'style') node.style.cssText = value;
      else node.setAttribute(key, value);
    }
    for (const child of children || []) node.appendChild(child);
    return node;
  }

  function clamp01(value) {
    return Math.min(1, Math.max(0, value));
  }

  // Big-endian 32-bit length at the front of a byte buffer.
  function readLength(bytes, at) {
    return ((bytes[at] << 24) >>> 0) + (bytes[at + 1] << 16) + (bytes[at + 2] << 8) + bytes[at + 3];
  }

  // The image type of a frame by its first bytes.
  function imageType(bytes) {
    if (bytes[0] === 0xFF && bytes[1] === 0xD8 && bytes[2] === 0xFF) return 'image/jpeg';
    if (bytes[0] === 0x52 && bytes[1] === 0x49 && bytes[2] === 0x46 && bytes[3] === 0x46 &&
        bytes[8] === 0x57 && bytes[9] === 0x45 && bytes[10] === 0x42 && bytes[11] === 0x50) return 'image/webp';
    return 'image/png';
  }

  // Splits the stream's bytes into frames as they arrive; `onFrame` gets each complete image, and an
  // invalid length throws. Chunks are kept as they came and copied once, into the frame they belong to.
  class PacketReader {
    constructor(onFrame) {
      this.onFrame = onFrame;
      this.chunks = [];
      this.size = 0;
      this.expected = -1;
    }
    push(chunk) {
      if (chunk.length > 0) {
        this.chunks.push(chunk);
        this.size += chunk.length;
      }
      for (;;) {
        if (this.expected < 0) {
          if (this.size < 4) return;
          this.expected = readLength(this.take(4), 0);
          if (this.expected < MIN_FRAME_BYTES || this.expected > MAX_FRAME_BYTES) throw new Error('bad frame length');
        }
        if (this.size < this.expected) return;
        const frame = this.take(this.expected);
        this.expected = -1;
        this.onFrame(frame);
      }
    }
    // The first `count` bytes, removed from the chunks.
    take(count) {
      const out = new Uint8Array(count);
      let at = 0;
      while (at < count) {
        const first = this.chunks[0];
        const part = Math.min(first.length, count - at);
        out.set(first.subarray(0, part), at);
        at += part;
        if (part === first.length) this.chunks.shift();
        else this.chunks[0] = first.subarray(part);
      }
      this.size -= count;
      return out;
    }
  }

  function create(container, options) {
    const toast = (options && options.toast) || function () {};
    const texts = (options && options.texts) || {};
    const OFF_NOTE = texts.off_note;
    // Sharing is on, but the PC user agreed to it before this phone logged in.
    const WAITING_NOTE = texts.waiting_note;
    const badge = 'display:inline-block;padding:5px 10px;border-radius:999px;font-size:12px;font-weight:bold;' +
      'background:var(--panel2,#1b1e2b);border:1px solid var(--border,#2a2f45);margin:0 6px 6px 0';
    // Every button is at least 44 px each way: a fingertip, not a mouse pointer.
    const button = 'flex:1;min-width:44px;min-height:44px;padding:8px 6px;border:0;border-radius:10px;' +
      'background:var(--panel2,#1b1e2b);color:var(--text,#f5f6fb);font-weight:bold;font-size:15px;' +
      'touch-action:manipulation';
    const overlay = 'position:absolute;z-index:2;min-width:44px;min-height:44px;padding:6px 10px;border:0;' +
      'border-radius:10px;background:rgba(13,14,20,.78);color:#fff;font-weight:bold;font-size:15px;display:none';

    const viewBadge = element('span', {style: badge, text: texts.screen_checking});
    const controlBadge = element('span', {style: badge, text: texts.control_checking});
    const monitorBadge = element('span', {style: badge, text: 'Monitor'});
    const offNote = element('div', {style: 'color:var(--muted,#9ea4b6);text-align:center;margin:38px 12px', text: OFF_NOTE});
    const canvas = element('canvas', {
      'data-role': 'live',
      style: 'display:none;width:100%;height:auto;background:#050506;touch-action:none;user-select:none;' +
        '-webkit-user-select:none;-webkit-touch-callout:none;transform-origin:0 0;flex:0 0 auto'});
    const zoomButton = element('button', {'data-role': 'zoom-reset', type: 'button', title: texts.zoom_reset,
      style: overlay + ';top:6px;right:6px', text: '1:1'});
    const exitButton = element('button', {'data-role': 'full-exit', type: 'button', title: texts.full_exit,
      style: overlay + ';top:6px;left:6px', text: '✕'});
    // Notes inside the picture while it fills the screen: the page's own toast is outside the full-screen
    // element and would not show.
    const fullToast = element('div', {'data-role': 'full-toast',
      style: 'position:absolute;z-index:3;left:50%;bottom:10px;transform:translateX(-50%);max-width:90%;' +
        'background:#25283a;border:1px solid var(--border,#2a2f45);border-radius:14px;padding:10px 16px;' +
        'color:var(--text,#f5f6fb);display:none;pointer-events:none'});
    const area = element('div', {'data-role': 'screen-area'}, [offNote, canvas, zoomButton, exitButton, fullToast]);
    const info = element('div', {
      'data-role': 'live-info',
      style: 'font-size:11px;color:var(--muted,#9ea4b6);text-align:center;margin-top:6px',
      text: texts.stream_preparing});
    // 16 px keeps mobile browsers from zooming the page when the field gets the focus.
    const textField = element('input', {type: 'text', placeholder: texts.text_placeholder,
      enterkeyhint: 'send', autocomplete: 'off', 'data-role': 'text',
      style: 'flex:1;min-width:0;min-height:44px;padding:10px;border-radius:10px;font-size:16px;' +
        'border:1px solid var(--border,#2a2f45);background:var(--panel2,#1b1e2b);color:var(--text,#f5f6fb)'});
    const sendButton = element('button', {class: 'primary', type: 'button',
      style: button + ';flex:0 0 auto;background:var(--accent,#8b5cf6)', text: texts.send});

    // `name` is read out for keys shown as a symbol.
    function toolButton(label, action, role, name) {
      const node = element('button', {type: 'button', style: button, text: label});
      if (role) node.setAttribute('data-key', role);
      if (name) node.setAttribute('aria-label', name);
      node.addEventListener('click', action);
      return node;
    }
    const row = (children) => element('div', {style: 'display:flex;flex-wrap:wrap;gap:6px;margin-top:8px'}, children);

    // Sticky modifiers: armed by a tap, used by the next key or tap on the picture, then released.
    const armed = new Set();
    const modifierButtons = [];
    function modifierButton(label, name, spoken) {
      const node = toolButton(label, () => {
        if (!armed.has(name)) {
          armed.add(name);
        } else {
          armed.delete(name);
          // The Windows key tapped twice is the key on its own: the Start menu.
          if (name === 'win') key('win');
        }
        showModifiers();
      }, name, spoken);
      node.setAttribute('aria-pressed', 'false');
      modifierButtons.push({node, name});
      return node;
    }
    function showModifiers() {
      for (const {node, name} of modifierButtons) {
        const on = armed.has(name);
        node.setAttribute('aria-pressed', on ? 'true' : 'false');
        node.style.background = on ? 'var(--accent,#8b5cf6)' : 'var(--panel2,#1b1e2b)';
        node.style.color = on ? '#fff' : 'var(--text,#f5f6fb)';
      }
    }
    const keys = element('div', {'data-role': 'keys'}, [
      toolButton('Esc', () => key('esc'), 'esc'), toolButton('Tab', () => key('tab'), 'tab'),
      modifierButton(texts.key_ctrl, 'ctrl'), modifierButton('Alt', 'alt'), modifierButton('⇧', 'shift', texts.key_shift),
      modifierButton('Win', 'win'),
      toolButton('←', () => key('left'), 'left', texts.key_left), toolButton('↑', () => key('up'), 'up', texts.key_up),
      toolButton('↓', () => key('down'), 'down', texts.key_down),
      toolButton('→', () => key('right'), 'right', texts.key_right),
      toolButton('⌫', () => key('backspace'), 'backspace', texts.key_backspace), toolButton('⏎', () => key('enter'), 'enter', 'Enter')]);

    // One finger on a zoomed picture moves the picture; this switch makes it drag on the PC instead.
    let dragOnPc = false;
    const dragButton = toolButton(texts.drag, () => {
      dragOnPc = !dragOnPc;
      dragButton.setAttribute('aria-pressed', dragOnPc ? 'true' : 'false');
      dragButton.style.background = dragOnPc ? 'var(--accent,#8b5cf6)' : 'var(--panel2,#1b1e2b)';
    }, 'drag');
    dragButton.setAttribute('aria-pressed', 'false');

    // The picture and the key row: the element that goes full screen.
    const stage = element('div', {'data-role': 'stage'}, [area, keys]);
    const panel = element('div', {
      style: 'background:var(--panel,#151722);border:1px solid var(--border,#2a2f45);border-radius:15px;padding:12px'}, [
      element('div', {}, [viewBadge, controlBadge, monitorBadge]),
      stage,
      row([toolButton('▲ Scroll', () => send({type: 'scroll', delta: 600})),
        toolButton('▼ Scroll', () => send({type: 'scroll', delta: -600})), dragButton,
        toolButton(texts.full_screen, () => enterFullScreen(), 'full')]),
      row([textField, sendButton]),
      info,
      element('div', {'data-role': 'help', style: 'font-size:12px;color:var(--muted,#9ea4b6);margin-top:8px;line-height:1.45',
        text: texts.help}),
    ]);
    // The heading is the page's own.
    container.appendChild(panel);

    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    let status = null;
    let active = false;
    let pollTimer = 0;
    let generation = 0;
    let streamOpen = false;
    let streamStarted = false;
    let controller = null;
    let reopenTimer = 0;
    let lastFrameAt = 0;
    // Frames: the one decoding, the newest one waiting behind it, and the counts the info line and the
    // tests read.
    let decoding = false;
    let waiting = null;
    const frames = {received: 0, decoded: 0, drawn: 0, dropped: 0, maxWaiting: 0, lastDrawn: 0};
    let drawnTimes = [];
    let lastBytes = 0;

    // Input.
    function mayControl() {
      return !!(status && status.control);
    }
    // Why input is not sent: the hub's own words for this login, else the sharing note.
    function refuse() {
      if (status && status.control_refusal) notify(status.control_refusal);
      else notify(status && !status.enabled ? offNote.textContent : texts.control_refused);
    }
    function send(body) {
      if (!mayControl()) {
        refuse();
        return Promise.resolve();
      }
      return fetch('/api/remote/input', {method: 'POST', credentials: 'same-origin',
        headers: {'Content-Type': 'application/json'}, body: JSON.stringify(body)})
        .then((answer) => answer.ok ? null : answer.json().then((data) => notify(data.error || texts.control_refused),
          () => notify(texts.control_refused)))
        .catch(() => notify(texts.control_refused));
    }
    // The armed modifiers go with the next key or tap, and are released by it.
    function withModifiers(body) {
      if (armed.size > 0 && mayControl()) {
        body.modifiers = Array.from(armed);
        armed.clear();
        showModifiers();
      }
      return body;
    }
    function key(name) {
      return send(withModifiers({type: 'key', key: name}));
    }
    function click(at, button) {
      return send(withModifiers({type: 'click', x: at.x, y: at.y, button}));
    }
    // Enter in the field types its text (the field empties for the next); Enter in an empty field is
    // an Enter on the PC, so a search or a chat line is sent with a second Enter.
    function sendText() {
      const text = textField.value;
      if (!text) return;
      if (!mayControl()) return refuse();
      textField.value = '';
      send({type: 'text', text});
    }
    sendButton.addEventListener('click', sendText);
    textField.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      if (textField.value) sendText();
      else key('enter');
    });

    // Zoom: the canvas scaled and moved inside the screen area (transform origin top left), never
    // smaller than fitted and never leaving a gap at an edge it could cover.
    const view = {scale: 1, x: 0, y: 0};
    function showView() {
      canvas.style.transform = view.scale === 1 ? '' : 'translate(' + view.x + 'px,' + view.y + 'px) scale(' + view.scale + ')';
      zoomButton.style.display = view.scale > 1 ? 'block' : 'none';
    }
    function resetZoom() {
      view.scale = 1;
      view.x = 0;
      view.y = 0;
      showView();
    }
    zoomButton.addEventListener('click', resetZoom);
    // The picture point under the client point (fromX, fromY) at view `from` is put under (toX, toY) at
    // `scale`.
    function zoomTo(from, scale, fromX, fromY, toX, toY) {
      const width = canvas.offsetWidth;
      const height = canvas.offsetHeight;
      if (!width || !height) return;
      const box = area.getBoundingClientRect();
      const left = box.left + area.clientLeft + canvas.offsetLeft;
      const top = box.top + area.clientTop + canvas.offsetTop;
      view.scale = Math.min(MAX_ZOOM, Math.max(1, scale));
      if (view.scale === 1) return resetZoom();
      const fit = (offset, size, room, start) => {
        const scaled = size * view.scale;
        if (scaled <= room) return (room - scaled) / 2 - start;
        return Math.min(-start, Math.max(room - scaled - start, offset));
      };
      view.x = fit(toX - left - (fromX - left - from.x) / from.scale * view.scale, width, area.clientWidth, canvas.offsetLeft);
      view.y = fit(toY - top - (fromY - top - from.y) / from.scale * view.scale, height, area.clientHeight, canvas.offsetTop);
      showView();
    }

    // Gestures. Positions are relative to the picture as it is shown (zoomed or not), else to the area.
    function positionAt(clientX, clientY) {
      const box = (canvas.style.display !== 'none' ? canvas : area).getBoundingClientRect();
      return {x: clamp01((clientX - box.left) / Math.max(1, box.width)),
        y: clamp01((clientY - box.top) / Math.max(1, box.height))};
    }
    const pointers = new Map();  // pointer id -> its client position
    // One gesture from the first finger down to the last one up: 'tap' until it is more, then 'drag'
    // (on the PC), 'pan' (the zoomed picture), 'two' until two fingers show what they do, 'pinch',
    // 'scroll', or 'done' (nothing more until every finger is up).
    let gesture = null;
    function twoFingers() {
      const [a, b] = Array.from(pointers.values());
      return {x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, distance: Math.hypot(a.x - b.x, a.y - b.y)};
    }
    function endDrag(clientX, clientY) {
      if (gesture && gesture.kind === 'drag') send({type: 'up', ...positionAt(clientX, clientY), button: gesture.button});
    }
    area.addEventListener('contextmenu', (event) => event.preventDefault());
    area.addEventListener('pointerdown', (event) => {
      if (event.target.tagName === 'BUTTON') return;
      event.preventDefault();
      try {
        area.setPointerCapture(event.pointerId);
      } catch (error) {
        // a pointer the browser does not track (synthetic events) cannot be captured
      }
      if (event.isPrimary && pointers.size > 0) {
        // A new first finger: an end the page missed (a lost capture) must not leave a button down.
        if (gesture) {
          clearTimeout(gesture.timer);
          endDrag(gesture.lastX, gesture.lastY);
        }
        pointers.clear();
        gesture = null;
      }
      pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
      if (pointers.size === 1) {
        const button = event.pointerType === 'mouse' && event.button === 2 ? 'right' : 'left';
        gesture = {kind: 'tap', button, startX: event.clientX, startY: event.clientY,
          start: positionAt(event.clientX, event.clientY), view: {...view}, lastMove: 0, lastX: event.clientX,
          lastY: event.clientY};
        gesture.timer = button === 'left' ? setTimeout(() => {
          if (!gesture || gesture.kind !== 'tap' || pointers.size !== 1) return;
          gesture.kind = 'done';
          if (navigator.vibrate) navigator.vibrate(25);
          click(gesture.start, 'right');
        }, LONG_PRESS_MS) : 0;
      } else if (pointers.size === 2 && gesture) {
        clearTimeout(gesture.timer);
        endDrag(gesture.lastX, gesture.lastY);
        const two = twoFingers();
        gesture = {kind: 'two', startX: two.x, startY: two.y, distance: two.distance, view: {...view}, scrollY: two.y,
          lastMove: 0};
      }
    });
    area.addEventListener('pointermove', (event) => {
      if (!gesture || !pointers.has(event.pointerId)) return;
      pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
      const now = performance.now();
      if (pointers.size === 2 && ['two', 'pinch', 'scroll'].includes(gesture.kind)) {
        const two = twoFingers();
        const dx = two.x - gesture.startX;
        const dy = two.y - gesture.startY;
        if (gesture.kind === 'two') {
          if (Math.abs(two.distance - gesture.distance) > PINCH_START_PX) {
            gesture.kind = 'pinch';
          } else if (Math.abs(dy) > SCROLL_START_PX && Math.abs(dy) > Math.abs(dx)) {
            // The wheel turns where the fingers are.
            gesture.kind = 'scroll';
            gesture.scrollY = two.y;
            send({type: 'move', ...positionAt(gesture.startX, gesture.startY)});
          } else if (Math.abs(dx) > SCROLL_START_PX && view.scale > 1) {
            gesture.kind = 'pinch';
          }
        }
        if (gesture.kind === 'pinch') {
          zoomTo(gesture.view, gesture.view.scale * two.distance / Math.max(1, gesture.distance),
            gesture.startX, gesture.startY, two.x, two.y);
        } else if (gesture.kind === 'scroll' && now - gesture.lastMove >= MOVE_EVERY_MS) {
          // Fingers moving down pull the page down: the wheel turns away from the user.
          const notches = Math.trunc((two.y - gesture.scrollY) / SCROLL_NOTCH_PX);
          if (notches !== 0) {
            gesture.lastMove = now;
            gesture.scrollY += notches * SCROLL_NOTCH_PX;
            send({type: 'scroll', delta: notches * 120});
          }
        }
        return;
      }
      if (pointers.size !== 1) return;
      gesture.lastX = event.clientX;
      gesture.lastY = event.clientY;
      if (gesture.kind === 'tap' &&
          Math.hypot(event.clientX - gesture.startX, event.clientY - gesture.startY) > DRAG_DISTANCE_PX) {
        clearTimeout(gesture.timer);
        if (view.scale > 1 && !dragOnPc) {
          gesture.kind = 'pan';
        } else {
          gesture.kind = 'drag';
          send({type: 'down', x: gesture.start.x, y: gesture.start.y, button: gesture.button});
        }
      }
      if (gesture.kind === 'pan') {
        zoomTo(gesture.view, gesture.view.scale, gesture.startX, gesture.startY, event.clientX, event.clientY);
      } else if (gesture.kind === 'drag' && now - gesture.lastMove >= MOVE_EVERY_MS) {
        gesture.lastMove = now;
        send({type: 'move', ...positionAt(event.clientX, event.clientY)});
      }
    });
    function pointerEnds(event, cancelled) {
      if (!pointers.has(event.pointerId)) return;
      pointers.delete(event.pointerId);
      if (!gesture) return;
      clearTimeout(gesture.timer);
      if (gesture.kind === 'tap' && !cancelled) click(positionAt(event.clientX, event.clientY), gesture.button);
      if (gesture.kind === 'drag') endDrag(event.clientX, event.clientY);
      gesture.kind = 'done';
      if (pointers.size === 0) gesture = null;
    }
    area.addEventListener('pointerup', (event) => pointerEnds(event, false));
    area.addEventListener('pointercancel', (event) => pointerEnds(event, true));

    // Full screen: the stage fills the screen, the picture is letterboxed inside the space above the
    // key row. Where the browser has no full-screen API for elements (iPhone) the stage covers the page.
    let coverPage = false;
    function fullScreenElement() {
      return document.fullscreenElement || document.webkitFullscreenElement || null;
    }
    function isFull() {
      return coverPage || fullScreenElement() === stage;
    }
    function enterFullScreen() {
      const request = stage.requestFullscreen || stage.webkitRequestFullscreen;
      const cover = () => {
        coverPage = true;
        layout();
      };
      if (!request) return cover();
      try {
        const result = request.call(stage);
        if (result && result.catch) result.catch(cover);
      } catch (error) {
        cover();
      }
    }
    function leaveFullScreen() {
      if (coverPage) {
        coverPage = false;
        layout();
      } else if (fullScreenElement() === stage) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      }
    }
    exitButton.addEventListener('click', leaveFullScreen);
    document.addEventListener('fullscreenchange', () => layout());
    document.addEventListener('webkitfullscreenchange', () => layout());

    function layout() {
      const full = isFull();
      stage.style.cssText = full
        ? 'display:flex;flex-direction:column;width:100%;height:100%;background:#050506' +
          (coverPage ? ';position:fixed;left:0;top:0;right:0;bottom:0;height:100dvh;z-index:1000' : '')
        : '';
      area.style.cssText = 'position:relative;background:#050506;display:flex;align-items:center;' +
        'justify-content:center;overflow:hidden;touch-action:none;user-select:none;-webkit-user-select:none;' +
        (full ? 'flex:1 1 0;min-height:0;min-width:0'
          : 'border:1px solid var(--border,#2a2f45);border-radius:var(--radius,14px);min-height:180px');
      // Six keys a line under the picture; in full screen as many as fit, all of them in landscape.
      keys.style.cssText = 'display:flex;flex-wrap:wrap;gap:6px;' +
        (full ? 'padding:6px 6px max(6px, env(safe-area-inset-bottom));background:var(--panel,#151722)' : 'margin-top:8px');
      for (const node of keys.children) node.style.flex = full ? '1 0 44px' : '1 0 calc((100% - 30px) / 6)';
      exitButton.style.display = full ? 'block' : 'none';
      if (!full) fullToast.style.display = 'none';
      fitPicture();
    }
    // The canvas as large as fits (object-fit: contain) in full screen, the width of the page otherwise.
    function fitPicture() {
      if (isFull() && canvas.width > 0 && canvas.height > 0) {
        const scale = Math.min(area.clientWidth / canvas.width, area.clientHeight / canvas.height);
        canvas.style.width = Math.floor(canvas.width * scale) + 'px';
        canvas.style.height = Math.floor(canvas.height * scale) + 'px';
      } else {
        canvas.style.width = '100%';
        canvas.style.height = 'auto';
      }
      resetZoom();
    }
    if (window.ResizeObserver) new ResizeObserver(() => { if (isFull()) fitPicture(); }).observe(area);
    // A frame of another size (the monitor mode changed) keeps the picture fitted.
    new MutationObserver(fitPicture).observe(canvas, {attributes: true, attributeFilter: ['width', 'height']});

    // Notes: the same text at most once in NOTE_REPEAT_MS, so a swipe or a row of taps shows one.
    let lastNote = {text: '', at: -Infinity};
    let fullToastTimer = 0;
    function notify(text) {
      const now = performance.now();
      if (text === lastNote.text && now - lastNote.at < NOTE_REPEAT_MS) return;
      lastNote = {text, at: now};
      if (!isFull()) return toast(text);
      fullToast.textContent = text;
      fullToast.style.display = 'block';
      clearTimeout(fullToastTimer);
      fullToastTimer = setTimeout(() => { fullToast.style.display = 'none'; }, 2500);
    }
    layout();

    // Drawing.
    function decode(bytes) {
      const blob = new Blob([bytes], {type: imageType(bytes)});
      if (window.createImageBitmap) return createImageBitmap(blob);
      return new Promise((resolve, reject) => {
        const image = new Image();
        const url = URL.createObjectURL(blob);
        image.onload = () => { URL.revokeObjectURL(url); resolve(image); };
        image.onerror = () => { URL.revokeObjectURL(url); reject(new Error('decode')); };
        image.src = url;
      });
    }
    // A frame that arrives while another decodes waits in the one place there is, replacing the one
    // that waited there: the picture is never older than the newest frame plus one decode.
    function draw(bytes, frameGeneration) {
      const frame = {bytes, frameGeneration, number: ++frames.received};
      if (decoding) {
        if (waiting) frames.dropped++;
        waiting = frame;
        frames.maxWaiting = Math.max(frames.maxWaiting, 1);
        return;
      }
      decodeAndShow(frame);
    }
    function decodeAndShow(frame) {
      decoding = true;
      const current = () => frame.frameGeneration === generation;
      (current() ? decode(frame.bytes) : Promise.resolve(null)).then((picture) => {
        if (!picture) return;
        frames.decoded++;
        if (!current()) {
          if (picture.close) picture.close();
          return;
        }
        show(picture, frame);
      }, () => {}).then(() => {
        decoding = false;
        const next = waiting;
        waiting = null;
        if (next) decodeAndShow(next);
      });
    }
    function show(picture, frame) {
      if (canvas.width !== picture.width || canvas.height !== picture.height) {
        canvas.width = picture.width;
        canvas.height = picture.height;
      }
      context.drawImage(picture, 0, 0, canvas.width, canvas.height);
      if (picture.close) picture.close();
      frames.drawn++;
      frames.lastDrawn = frame.number;
      lastBytes = frame.bytes.length;
      lastFrameAt = Date.now();
      streamStarted = true;
      canvas.style.display = 'block';
      offNote.style.display = 'none';
      // Frames drawn within the last second.
      const now = performance.now();
      drawnTimes.push(now);
      drawnTimes = drawnTimes.filter((time) => now - time < 1000);
      info.textContent = 'LIVE • ' + drawnTimes.length + ' FPS • ' + canvas.width + '×' + canvas.height + ' • ' +
        Math.max(1, Math.round(lastBytes / 1024)) + ' KB';
    }

    // The stream.
    function sharingOn() {
      return active && status && status.enabled;
    }
    function openStream() {
      if (streamOpen || !sharingOn()) return;
      clearTimeout(reopenTimer);
      const mine = ++generation;
      streamOpen = true;
      streamStarted = false;
      info.textContent = texts.stream_connecting;
      controller = window.AbortController ? new AbortController() : null;
      const reader = new PacketReader((frame) => draw(frame, mine));
      fetch('/api/remote/live.bin?format=jpeg&t=' + Date.now(), {cache: 'no-store', credentials: 'same-origin',
        signal: controller ? controller.signal : undefined})
        .then((answer) => {
          if (!answer.ok || !answer.body) throw new Error('HTTP ' + answer.status);
          const body = answer.body.getReader();
          const next = () => body.read().then(({done, value}) => {
            if (done) return;
            reader.push(value);
            if (mine === generation && sharingOn()) return next();
            body.cancel();
          });
          return next();
        })
        .catch(() => {})
        .then(() => {
          if (mine !== generation) return;
          streamOpen = false;
          if (sharingOn()) {
            info.textContent = texts.stream_reconnecting;
            reopenTimer = setTimeout(openStream, REOPEN_MS);
          }
        });
    }
    function closeStream() {
      generation++;
      waiting = null;
      if (controller) controller.abort();
      controller = null;
      clearTimeout(reopenTimer);
      streamOpen = false;
      streamStarted = false;
      canvas.style.display = 'none';
    }

    // Status.
    function showOff(text) {
      offNote.textContent = text;
      offNote.style.display = 'block';
    }
    function pollStatus() {
      fetch('/api/remote/status', {cache: 'no-store', credentials: 'same-origin'})
        .then((answer) => {
          if (answer.status === 401) {
            location.reload();
            return null;
          }
          if (!answer.ok) throw new Error('HTTP ' + answer.status);
          return answer.json();
        })
        .then((data) => {
          if (!data || !active) return;
          status = data;
          viewBadge.textContent = data.enabled ? texts.screen_on : data.waiting ? texts.screen_waiting : texts.screen_off;
          controlBadge.textContent = data.control ? texts.control_allowed : texts.control_locked;
          monitorBadge.textContent = data.mode === 'all' ? texts.all_monitors : texts.primary_monitor;
          if (!data.enabled) {
            closeStream();
            showOff(data.waiting ? WAITING_NOTE : OFF_NOTE);
            return;
          }
          if (!streamStarted) showOff(texts.screen_connecting);
          if (streamStarted && Date.now() - lastFrameAt > STALE_FRAME_MS) {
            // A proxy may have cut the connection without telling anyone.
            closeStream();
            reopenTimer = setTimeout(openStream, STALE_REOPEN_MS);
            return;
          }
          openStream();
        })
        .catch(() => {
          if (!streamStarted) showOff(texts.pc_reconnecting);
        });
    }

    return {
      activate() {
        if (active) return;
        active = true;
        clearInterval(pollTimer);
        setTimeout(pollStatus, 20);
        pollTimer = setInterval(pollStatus, STATUS_INTERVAL_MS);
      },
      deactivate() {
        active = false;
        clearInterval(pollTimer);
        closeStream();
      },
      // For tests: the stream's state.
      state() {
        return {streamOpen, streamStarted, generation, width: canvas.width, height: canvas.height,
          frames: Object.assign({waiting: waiting ? 1 : 0}, frames)};
      },
    };
  }

  window.VopaScreen = {create, PacketReader};
})();
