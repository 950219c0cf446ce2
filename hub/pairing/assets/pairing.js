(function () {
  "use strict";
  var button = document.getElementById("pairButton");
  var box = document.getElementById("pairBox");
  var codeText = document.getElementById("pairCode");
  var waiting = document.getElementById("pairWait");
  // The part's texts in the hub's language (a JSON block the hub puts into the page).
  var texts = JSON.parse(document.getElementById("pairing-texts").textContent);

  function notify(code) {
    if (!("Notification" in window)) return;
    var show = function () {
      try { new Notification("Vopa Game Hub", { body: texts.pair_notice.replace("%1", code) }); } catch (ignored) { }
    };
    if (Notification.permission === "granted") { show(); return; }
    if (Notification.permission !== "default") return;
    try {
      var asked = Notification.requestPermission(function (answer) { if (answer === "granted") show(); });
      if (asked && asked.then) asked.then(function () { }, function () { });
    } catch (ignored) { }
  }

  function poll(id) {
    fetch("/api/pair/status?id=" + encodeURIComponent(id), { credentials: "same-origin", cache: "no-store" })
      .then(function (answer) {
        if (answer.status === 410) { waiting.textContent = texts.pair_expired; return null; }
        return answer.json().then(function (data) {
          if (answer.ok && data && data.paired) {
            waiting.textContent = texts.pair_done;
            setTimeout(function () { window.location.href = "/"; }, 500);
            return null;
          }
          return true;
        }, function () { return true; });
      }, function () { return true; })
      .then(function (again) { if (again) setTimeout(function () { poll(id); }, 1200); });
  }

  button.addEventListener("click", function () {
    button.disabled = true;
    fetch("/api/pair/request", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      credentials: "same-origin",
      body: "{}"
    }).then(function (answer) {
      return answer.json().then(function (data) { return { ok: answer.ok, data: data }; },
                                function () { return { ok: false, data: null }; });
    }, function () { return { ok: false, data: null }; }).then(function (result) {
      if (!result.ok || !result.data || !result.data.request_id) {
        alert((result.data && result.data.error) || texts.pair_error);
        button.disabled = false;
        return;
      }
      codeText.textContent = result.data.code;
      box.hidden = false;
      notify(result.data.code);
      poll(result.data.request_id);
    });
  });
})();
