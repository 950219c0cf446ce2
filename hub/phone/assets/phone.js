(function () {
  "use strict";
  var POLL_MS = 3500;
  var state = null;
  var activeTab = "games";
  var toastTimer = null;

  function $(id) { return document.getElementById(id); }

  // Every text from the state goes through here before it becomes markup.
  function esc(value) {
    return String(value == null ? "" : value)
      .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
  }

  function toast(text) {
    var box = $("toast");
    box.textContent = text;
    box.classList.add("show");
    clearTimeout(toastTimer);
    toastTimer = setTimeout(function () { box.classList.remove("show"); }, 2500);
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
    return '<div class="state">' + (entry.running ? "● LÄUFT" : "● BEREIT") + "</div>";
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
        button("▶ Auf PC starten", "primary", "start_game", g.id) +
        (g.running ? button("■ Stop", "stop", "stop_game", g.id) : ""));
    }).join("");
    $("games").innerHTML = html || emptyNote("Keine Spiele gefunden.");
  }

  function renderApps(list, q) {
    var html = list.filter(function (a) { return matches(a, q); }).map(function (a) {
      return card('<div class="emoji">🧩</div>', a.name, a.source || "App", running(a),
        button("▶ Auf PC starten", "primary", "start_app", a.id) +
        (a.running ? button("■ Stop", "stop", "stop_app", a.id) : ""));
    }).join("");
    $("apps").innerHTML = html || emptyNote("Keine Apps gefunden.");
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
      '" target="_blank" rel="noopener noreferrer">📱 Auf Handy öffnen</a>';
  }

  function renderOnline(list, q) {
    var html = list.filter(function (e) { return matches(e, q); }).map(function (e) {
      return card(webTile(e, "🎮"), e.name || "Web", e.source || e.kind || "Web", "",
        openLink(e) + button("🖥 PC", "primary", "start_online_pc", e.id, e.url));
    }).join("");
    $("online").innerHTML = html || emptyNote("Noch keine Online-Games.");
  }

  function renderMedia(list, q) {
    var html = list.filter(function (e) { return matches(e, q); }).map(function (e) {
      return card(webTile(e, "🎬"), e.name || "Web", e.source || e.kind || "Web", "", openLink(e));
    }).join("");
    $("media").innerHTML = html || emptyNote("Noch keine Medienseiten gespeichert.");
  }

  function renderHistory(list, q) {
    var rows = list.filter(function (h) { return matches(h, q); }).slice(-80).reverse();
    $("history").innerHTML = rows.map(function (h) {
      return '<div class="row"><b>' + esc(h.title) + "</b><span>" + esc(h.launcher || h.kind) + " • " +
        esc(h.duration_text) + " • " + esc(h.ended_at || h.started_at) + "</span></div>";
    }).join("") || emptyNote("Noch kein Verlauf.");
  }

  function render() {
    if (!state) return;
    var q = query();
    $("who").textContent = state.display_name || "Spieler";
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

  function failure(answer) {
    return answer.json().then(function (data) { return (data && data.error) || "Fehler"; },
      function () { return "Fehler"; });
  }

  // The hub answers 304 when the state is the one this page has already (its entity tag).
  var stateTag = "";
  function poll() {
    var headers = stateTag ? { "If-None-Match": stateTag } : {};
    return fetch("/api/state", { credentials: "same-origin", cache: "no-store", headers: headers }).then(function (answer) {
      if (answer.status === 401) { window.location.reload(); return; }
      if (answer.status === 304) return;
      if (!answer.ok) { return failure(answer).then(toast); }
      return answer.json().then(function (data) {
        state = data;
        stateTag = answer.headers.get("ETag") || "";
        render();
      });
    }, function () { toast("Fehler"); });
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
      return answer.json().then(function (data) {
        if (answer.ok) {
          toast((data && data.message) || "Ausgeführt");
          setTimeout(poll, 700);
        } else {
          toast((data && data.error) || "Fehler");
        }
      }, function () { toast("Fehler"); });
    }, function () { toast("Fehler"); }).then(function () { btn.disabled = false; });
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
  setInterval(poll, POLL_MS);
})();
