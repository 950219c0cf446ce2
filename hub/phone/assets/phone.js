(function () {
  "use strict";
  var POLL_MS = 3500;
  // After a failed poll the page asks again sooner, and gives up on an answer that takes this long.
  var RETRY_MS = 2000;
  var POLL_LIMIT_MS = 8000;
  var state = null;
  var activeTab = "games";
  var toastTimer = null;

  function $(id) { return document.getElementById(id); }
  // The page's texts in the hub's language (a JSON block the hub puts into the page).
  var texts = JSON.parse($("phone-texts").textContent);

  // Every text from the state goes through here before it becomes markup.
  function esc(value) {
    return String(value == null ? "" : value)
      .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
  }

  // `bad`: a failure, shown in red and for longer, so its reason can be read.
  function toast(text, bad) {
    var box = $("toast");
    box.textContent = text;
    box.classList.toggle("bad", !!bad);
    box.classList.add("show");
    clearTimeout(toastTimer);
    toastTimer = setTimeout(function () { box.classList.remove("show"); }, bad ? 6000 : 2500);
  }

  // The line under the name tells whether the last poll reached the hub.
  var reachable = null;
  function setReachable(on) {
    if (reachable === on) return;
    reachable = on;
    var line = $("link");
    line.textContent = on ? texts.pc_connected : texts.pc_retrying;
    line.classList.toggle("on", on);
    line.classList.toggle("off", !on);
  }

  function query() { return $("search").value.trim().toLowerCase(); }

  function matches(entry, q) {
    return !q || JSON.stringify(entry).toLowerCase().indexOf(q) !== -1;
  }

  function button(label, cls, action, id, url) {
    return '<button class="' + cls + '" data-action="' + esc(action) + '" data-id="' + esc(id || "") +
      '" data-url="' + esc(url || "") + '">' + label + "</button>";
  }

  function running(entry) {
    return '<div class="state">' + (entry.running ? texts.state_running : texts.state_ready) + "</div>";
  }

  function card(tile, title, sub, extra, buttons) {
    return '<div class="card"><div class="head">' + tile + '<div class="text"><div class="title">' +
      esc(title) + '</div><div class="sub">' + esc(sub) + "</div>" + extra + '</div></div><div class="buttons">' +
      buttons + "</div></div>";
  }

  function emptyNote(text) { return '<div class="empty">' + text + "</div>"; }

  function renderGames(list, q) {
    var html = list.filter(function (g) { return matches(g, q); }).map(function (g) {
      return card('<div class="emoji">🎮</div>', g.title, g.launcher, running(g),
        button(esc(texts.start_on_pc), "primary", "start_game", g.id) +
        (g.running ? button("■ Stop", "stop", "stop_game", g.id) : ""));
    }).join("");
    $("games").innerHTML = html || emptyNote(esc(texts.no_games));
  }

  function renderApps(list, q) {
    var html = list.filter(function (a) { return matches(a, q); }).map(function (a) {
      return card('<div class="emoji">🧩</div>', a.name, a.source || "App", running(a),
        button(esc(texts.start_on_pc), "primary", "start_app", a.id) +
        (a.running ? button("■ Stop", "stop", "stop_app", a.id) : ""));
    }).join("");
    $("apps").innerHTML = html || emptyNote(esc(texts.no_apps));
  }

  // Only web addresses become links or pictures: never javascript:, data: or other schemes.
  function webAddress(url) {
    return /^https?:\/\//i.test(url || "") ? url : "";
  }

  function webTile(entry, emoji) {
    if (webAddress(entry.cover_url)) {
      return '<img class="cover" src="' + esc(entry.cover_url) + '" alt="" referrerpolicy="no-referrer">';
    }
    return '<div class="emoji">' + emoji + "</div>";
  }

  function openLink(entry) {
    if (!webAddress(entry.url)) return "";
    return '<a class="btn secondary" href="' + esc(entry.url) +
      '" target="_blank" rel="noopener noreferrer">' + esc(texts.open_on_phone) + "</a>";
  }

  function renderOnline(list, q) {
    var html = list.filter(function (e) { return matches(e, q); }).map(function (e) {
      return card(webTile(e, "🎮"), e.name || "Web", e.source || e.kind || "Web", "",
        openLink(e) + button("🖥 PC", "primary", "start_online_pc", e.id, e.url));
    }).join("");
    $("online").innerHTML = html || emptyNote(esc(texts.no_online));
  }

  function renderMedia(list, q) {
    var html = list.filter(function (e) { return matches(e, q); }).map(function (e) {
      return card(webTile(e, "🎬"), e.name || "Web", e.source || e.kind || "Web", "", openLink(e));
    }).join("");
    $("media").innerHTML = html || emptyNote(esc(texts.no_media));
  }

  function renderHistory(list, q) {
    var rows = list.filter(function (h) { return matches(h, q); }).slice(-80).reverse();
    $("history").innerHTML = rows.map(function (h) {
      return '<div class="row"><b>' + esc(h.title) + "</b><span>" + esc(h.launcher || h.kind) + " • " +
        esc(h.duration_text) + " • " + esc(h.ended_at || h.started_at) + "</span></div>";
    }).join("") || emptyNote(esc(texts.no_history));
  }

  function render() {
    if (!state) return;
    var q = query();
    $("who").textContent = state.display_name || texts.player;
    $("version").textContent = state.version || "";
    $("countGames").textContent = (state.games || []).length;
    $("countApps").textContent = (state.apps || []).length;
    $("countOnline").textContent = (state.online_games || []).length;
    renderGames(state.games || [], q);
    renderApps(state.apps || [], q);
    renderOnline(state.online_games || [], q);
    renderMedia(state.media || [], q);
    renderHistory(state.history || [], q);
  }

  // The hub answers 304 when the state is the one this page has already (its entity tag). One poll
  // at a time: the next is planned when the last has ended, sooner after a failure.
  var stateTag = "";
  var pollTimer = null;
  var polling = false;
  function schedulePoll(ms) {
    clearTimeout(pollTimer);
    pollTimer = setTimeout(poll, ms);
  }
  function poll() {
    if (polling) return;
    polling = true;
    clearTimeout(pollTimer);
    var headers = stateTag ? { "If-None-Match": stateTag } : {};
    var options = { credentials: "same-origin", cache: "no-store", headers: headers };
    var abort = typeof AbortController === "function" ? new AbortController() : null;
    var limit = null;
    if (abort) {
      options.signal = abort.signal;
      limit = setTimeout(function () { abort.abort(); }, POLL_LIMIT_MS);
    }
    fetch("/api/state", options).then(function (answer) {
      if (answer.status === 401) { window.location.reload(); return true; }
      if (answer.status === 304) return true;
      if (!answer.ok) return false;
      return answer.json().then(function (data) {
        state = data;
        stateTag = answer.headers.get("ETag") || "";
        render();
        return true;
      });
    }).then(null, function () { return false; }).then(function (ok) {
      clearTimeout(limit);
      polling = false;
      setReachable(ok);
      schedulePoll(ok ? POLL_MS : RETRY_MS);
    });
  }

  function showTab(tab) {
    activeTab = tab;
    document.querySelectorAll("[data-panel]").forEach(function (panel) {
      panel.classList.toggle("hidden", panel.getAttribute("data-panel") !== tab);
    });
    document.querySelectorAll(".tab, .nav").forEach(function (b) {
      b.classList.toggle("active", b.getAttribute("data-tab") === tab);
    });
    // Sections with work of their own (the PC screen) start and stop with their tab.
    document.dispatchEvent(new CustomEvent("vopa:tab", { detail: tab }));
  }

  function act(btn) {
    btn.disabled = true;
    fetch("/api/action", {
      method: "POST",
      credentials: "same-origin",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({
        action: btn.getAttribute("data-action"),
        id: btn.getAttribute("data-id") || "",
        url: btn.getAttribute("data-url") || ""
      })
    }).then(function (answer) {
      if (answer.status === 401) { window.location.reload(); return; }
      // The hub answers what happened: started, already running, could not start and why; "pending"
      // when the PC was too busy to tell in time (the next polls show the result).
      return answer.json().then(function (data) {
        if (answer.ok && data && data.ok !== false) {
          toast(data.message || texts.action_done);
        } else {
          toast((data && data.error) || texts.action_error, true);
        }
        schedulePoll(700);
      }, function () { toast(texts.action_error, true); });
    }, function () {
      toast(texts.pc_unreachable, true);
      setReachable(false);
    }).then(function () { btn.disabled = false; });
  }

  document.addEventListener("click", function (event) {
    var target = event.target.closest ? event.target.closest("button") : null;
    if (!target) return;
    if (target.hasAttribute("data-tab")) { showTab(target.getAttribute("data-tab")); return; }
    if (target.hasAttribute("data-action")) act(target);
  });
  window.vopaToast = toast;
  $("search").addEventListener("input", render);
  showTab(activeTab);
  poll();
})();
