#!/usr/bin/env bash
# Checks that every translation catalogue matches the texts of its sources:
# lupdate runs over each catalogue's sources into a copy (the tracked file is
# not touched) and the copy's entries are compared with the tracked ones.
# A catalogue fails when
# - a text of the code has no entry (added to the code, not to the catalogue),
# - an entry's text is no longer in the code (lupdate runs with -no-obsolete,
#   so a stale entry, obsolete or vanished, is a failure, not a keepsake),
# - an entry is unfinished or its translation is empty,
# - an entry is in the wrong language: Chinese in an English catalogue, or an
#   English text left untranslated in a Chinese one. An English text that is
#   meant to stay as it is in Chinese (a product name) says so with the
#   translator comment "same in Chinese".
#
#   scripts/check-catalogues.sh           check; status 1 on any failure
#   scripts/check-catalogues.sh --update [PATH...]  run lupdate in place on
#       every catalogue, or on those whose path starts with a PATH given
#       (existing translations are kept, stale entries dropped, missing
#       catalogues made), then translate what it marked unfinished
#
# The table below is the one place that says which sources feed which
# catalogue: adding a catalogue is adding its line.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=check
case "${1:-}" in
  "") ;;
  --update)
    mode=update
    shift
    ;;
  *)
    echo "usage: $0 [--update [PATH...]]" >&2
    exit 2
    ;;
esac

command -v lupdate >/dev/null || {
  echo "lupdate not found (Debian package qttools5-dev-tools, scripts/install-deps.sh)" >&2
  exit 2
}

# catalogue  sources...
# A catalogue name may hold one {a,b} choice (both languages on one line);
# a source is a folder (searched for .cpp, .h and .ui files, tests/ folders
# left out) or a file; "!path" leaves a folder or file out again.
table=$(
  cat <<'EOF'
programs/main/translations/main.{zh_CN,en_CN}.ts                         programs/main/shell programs/main/bridge
meetingui/translations/Mivarex_{zh,en}.ts                      meetingui programs/meeting !programkit/devicetest platform/guikit/RTipWidget.cpp platform/guikit/PelmarkRemind.cpp
programkit/devicetest/translations/devicedetection.{zh_CN,en_CN}.ts  programkit/devicetest plugins/devicedetection
plugins/settings/translations/settingmodule.{zh_CN,en_CN}.ts   plugins/settings meetingui/settings !plugins/settings/RPersonalSet.cpp !plugins/settings/RPersonalSet.h
plugins/settings/translations/personalset.{zh_CN,en_CN}.ts     plugins/settings/RPersonalSet.cpp plugins/settings/RPersonalSet.h
plugins/meetingpage/translations/meeting.{zh_CN,en_CN}.ts          plugins/meetingpage
plugins/home/translations/homepage.{zh_CN,en_CN}.ts            plugins/home platform/guikit
plugins/about/translations/sorveni.{zh_CN,en_CN}.ts            plugins/about
plugins/login/translations/login.{zh_CN,en_CN}.ts              plugins/login
plugins/update/translations/versionupdate.{zh_CN,en_CN}.ts     plugins/update platform/guikit/RProgressBar.cpp
plugins/addressbook/translations/addressbook.{zh_CN,en_CN}.ts  plugins/addressbook
plugins/live/translations/livelist.{zh_CN,en_CN}.ts            plugins/live
programs/player/translations/irvasta.{zh_CN,en_CN}.ts                   programs/player
plugins/personaldata/translations/PersonalSetting.{zh_CN,en_CN}.ts  plugins/personaldata
plugins/layoutchooser/translations/layout.{zh_CN,en_CN}.ts     plugins/layoutchooser
plugins/invitation/translations/invitation.{zh_CN,en_CN}.ts    plugins/invitation
plugins/incomingcall/translations/Mostrel.{zh_CN,en_CN}.ts     plugins/incomingcall
plugins/screenshare/translations/kestiva.{zh_CN,en_CN}.ts      plugins/screenshare
EOF
)

exec python3 - "$mode" "$table" "$@" <<'PYTHON'
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

mode, table, only = sys.argv[1], sys.argv[2], sys.argv[3:]
CJK = re.compile(r"[\u3400-\u9fff\uf900-\ufaff\u3000-\u303f\uff00-\uffef]")
LETTERS = re.compile(r"[A-Za-z]{2,}")
KEEP_COMMENT = "same in chinese"


def expand(name):
    m = re.search(r"\{([^{}]*)\}", name)
    if not m:
        return [name]
    return [name[: m.start()] + choice + name[m.end():] for choice in m.group(1).split(",")]


def language_of(path):
    base = os.path.basename(path)
    return "zh" if re.search(r"[._]zh([._]|$)", base) else "en"


def source_files(sources):
    include, exclude = [], []
    for source in sources:
        (exclude if source.startswith("!") else include).append(source.lstrip("!").rstrip("/"))

    def excluded(path):
        return any(path == e or path.startswith(e + "/") for e in exclude)

    files = set()
    for source in include:
        if os.path.isfile(source):
            files.add(source)
            continue
        for folder, dirs, names in os.walk(source):
            dirs[:] = sorted(d for d in dirs if d != "tests" and not excluded(os.path.join(folder, d)))
            for n in names:
                if n.endswith((".cpp", ".h", ".ui")):
                    files.add(os.path.join(folder, n))
    return sorted(f for f in files if not excluded(f))


def entries(path):
    """(context, source, comment) -> (kind, translation texts, translator comment)."""
    out = {}
    root = ET.parse(path).getroot()
    for ctx in root.iter("context"):
        cname = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            key = (cname, msg.findtext("source") or "", msg.findtext("comment") or "")
            tr = msg.find("translation")
            kind = tr.get("type", "") if tr is not None else "unfinished"
            if tr is None:
                texts = []
            elif msg.get("numerus") == "yes":
                texts = [f.text or "" for f in tr.iter("numerusform")]
            else:
                texts = [tr.text or ""]
            out[key] = (kind, texts, (msg.findtext("translatorcomment") or "").lower())
    return out


def lupdate(files, catalogues, workdir):
    listing = os.path.join(workdir, "sources.lst")
    with open(listing, "w") as f:
        f.write("\n".join(files) + "\n")
    cmd = ["lupdate", "-no-obsolete", "-locations", "none", "-I", os.getcwd(), "@" + listing, "-ts"]
    cmd += catalogues
    return subprocess.run(cmd, capture_output=True, text=True)


def label(key):
    context, source, comment = key
    text = source.replace("\n", "\\n")
    return f'[{context}] "{text}"' + (f" ({comment})" if comment else "")


def check_row(catalogues, sources):
    files = source_files(sources)
    problems = {}
    if not files:
        return {c: ["no source files found for " + " ".join(sources)] for c in catalogues}
    with tempfile.TemporaryDirectory() as workdir:
        copies = []
        for i, cat in enumerate(catalogues):
            copy = os.path.join(workdir, f"{i}-{os.path.basename(cat)}")
            if os.path.exists(cat):
                shutil.copyfile(cat, copy)
            copies.append(copy)
        run = lupdate(files, copies, workdir)
        if run.returncode != 0:
            return {c: ["lupdate failed:\n" + run.stdout + run.stderr] for c in catalogues}
        for cat, copy in zip(catalogues, copies):
            found = []
            if not os.path.exists(cat):
                problems[cat] = ["the catalogue does not exist"]
                continue
            try:
                tracked = entries(cat)
            except ET.ParseError as e:
                problems[cat] = [f"not a readable catalogue: {e}"]
                continue
            wanted = entries(copy)
            chinese = language_of(cat) == "zh"
            for key in wanted:
                if key not in tracked:
                    found.append(label(key) + ": in the code, not in the catalogue")
            for key, (kind, texts, note) in tracked.items():
                if key not in wanted:
                    found.append(label(key) + ": no longer in the code")
                    continue
                if kind in ("unfinished", "obsolete", "vanished"):
                    found.append(label(key) + f": {kind}")
                    continue
                if not texts or any(not t.strip() for t in texts):
                    found.append(label(key) + ": empty translation")
                    continue
                joined = "".join(texts)
                if not chinese and CJK.search(joined):
                    found.append(label(key) + ": Chinese in the English catalogue")
                elif (chinese and LETTERS.search(key[1]) and not CJK.search(joined)
                      and KEEP_COMMENT not in note):
                    found.append(label(key) + ": left untranslated in the Chinese catalogue")
            if found:
                problems[cat] = found
    return problems


def update_row(catalogues, sources):
    files = source_files(sources)
    with tempfile.TemporaryDirectory() as workdir:
        for cat in catalogues:
            if not os.path.exists(cat):
                os.makedirs(os.path.dirname(cat), exist_ok=True)
                lang = "zh_CN" if language_of(cat) == "zh" else "en_CN"
                subprocess.run(["lupdate", "-target-language", lang, "-ts", cat],
                               capture_output=True, text=True)
        run = lupdate(files, catalogues, workdir)
        return run.stdout + run.stderr


rows = []
for line in table.splitlines():
    fields = line.split()
    if fields and not fields[0].startswith("#"):
        rows.append((expand(fields[0]), fields[1:]))

if mode == "update":
    for catalogues, sources in rows:
        chosen = [c for c in catalogues if not only or any(c.startswith(o.rstrip("/")) for o in only)]
        if chosen:
            print(update_row(chosen, sources).strip())
    print("Updated. Translate the entries lupdate marked unfinished, then run "
          "scripts/check-catalogues.sh.")
    sys.exit(0)

failed = {}
with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
    for result in pool.map(lambda r: check_row(*r), rows):
        failed.update(result)
total = sum(len(cats) for cats, _ in rows)
for cat in sorted(failed):
    print(f"{cat}: {len(failed[cat])} problem(s)")
    for p in failed[cat]:
        print("  " + p)
if failed:
    print(f"{len(failed)} of {total} catalogues do not match their sources. To update them: "
          "scripts/check-catalogues.sh --update (lupdate in place, keeping existing "
          "translations), then translate the entries it marks unfinished.")
    sys.exit(1)
print(f"All {total} catalogues match their sources.")
PYTHON
