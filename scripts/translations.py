#!/usr/bin/env python3
"""The language catalogues (Qt Linguist .ts files) as scripts/update-translations needs them.

  translations.py fill CATALOGUE... --from SOURCE...   fill unfinished entries from finished ones of
                                                       SOURCE (same context and text, else same text)
  translations.py unfinished CATALOGUE...              list unfinished entries; exit 1 when there are any

The files are edited as text, so everything else stays exactly as lupdate wrote it.
"""
import html
import re
import sys

MESSAGE = re.compile(r"(<message(?P<numerus> numerus=\"yes\")?>)(?P<body>.*?)(</message>)", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(?P<name>.*?)</name>(?P<body>.*?)</context>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"<translation(?P<attrs>[^>]*)>(?P<text>.*?)</translation>", re.S)
FORM = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)


def messages(text):
    """(context, source, numerus, attrs, translation body) of every message, as written in the file."""
    for context in CONTEXT.finditer(text):
        for message in MESSAGE.finditer(context.group("body")):
            source = SOURCE.search(message.group("body"))
            translation = TRANSLATION.search(message.group("body"))
            if source and translation:
                yield (context.group("name"), source.group(1), bool(message.group("numerus")),
                       translation.group("attrs"), translation.group("text"))


def finished(attrs, body, numerus):
    if "type=" in attrs:
        return False
    forms = FORM.findall(body) if numerus else [body]
    return bool(forms) and all(form.strip() for form in forms)


LANGUAGE = re.compile(r"<TS [^>]*?(?<![a-z])language=\"([^\"]*)\"")


def language_of(text):
    found = LANGUAGE.search(text)
    return found.group(1) if found else ""


def known_translations(paths, language):
    """Finished translations into `language` of the catalogues at `paths`."""
    exact, by_text = {}, {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        if language_of(text) != language:
            continue
        for context, source, numerus, attrs, body in messages(text):
            if finished(attrs, body, numerus):
                exact.setdefault((context, source, numerus), body)
                by_text.setdefault((source, numerus), body)
    return exact, by_text


def fill_catalogue(text, sources):
    exact, by_text = known_translations(sources, language_of(text))

    def fill_context(match):
        name = match.group("name")

        def fill_message(message):
            numerus = bool(message.group("numerus"))
            body = message.group("body")
            source = SOURCE.search(body)
            translation = TRANSLATION.search(body)
            if not source or not translation or finished(translation.group("attrs"),
                                                         translation.group("text"), numerus):
                return message.group(0)
            key = (source.group(1), numerus)
            known = exact.get((name,) + key) or by_text.get(key)
            if known is None:
                return message.group(0)
            body = body[:translation.start()] + "<translation>" + known + "</translation>" + \
                body[translation.end():]
            return message.group(1) + body + message.group(4)

        return match.group(0)[:match.start("body") - match.start()] + \
            MESSAGE.sub(fill_message, match.group("body")) + "</context>"

    return CONTEXT.sub(fill_context, text)


def fill(catalogues, sources):
    for path in catalogues:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        updated = fill_catalogue(text, sources)
        if updated != text:
            with open(path, "w", encoding="utf-8") as file:
                file.write(updated)


def unfinished(catalogues):
    missing = 0
    for path in catalogues:
        with open(path, encoding="utf-8") as file:
            for context, source, numerus, attrs, body in messages(file.read()):
                if not finished(attrs, body, numerus):
                    print(f"{path}: [{context}] {html.unescape(source)} has no translation", file=sys.stderr)
                    missing += 1
    return 1 if missing else 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "fill":
        split = argv.index("--from") if "--from" in argv else len(argv)
        fill(argv[1:split], argv[split + 1:])
        return 0
    if len(argv) >= 2 and argv[0] == "unfinished":
        return unfinished(argv[1:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
