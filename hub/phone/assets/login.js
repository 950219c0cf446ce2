(function () {
  "use strict";
  var form = document.getElementById("login");
  var pin = document.getElementById("pin");
  pin.focus();
  form.addEventListener("submit", function (event) {
    event.preventDefault();
    fetch("/api/login", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      credentials: "same-origin",
      body: JSON.stringify({ pin: pin.value.trim() })
    }).then(function (answer) {
      if (answer.ok) { window.location.href = "/"; return; }
      return answer.json().then(function (data) {
        alert((data && data.error) || "Code falsch");
      }, function () { alert("Code falsch"); });
    }, function () { alert("Code falsch"); });
  });
})();
