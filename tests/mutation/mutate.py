#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One-line mutations of the program's sources, run against its tests.

A developer's tool, run by hand: neither CTest nor CI runs it. It asks how many of the small
faults one could make in a line the tests notice.

    cmake -S . -B build-mutation -G Ninja -DI8080_BENCHMARKS=OFF
    cmake --build build-mutation -j4
    tests/mutation/pristine_copy.sh build-mutation build-mutation-pristine
    tests/mutation/mutate.py --build build-mutation --pristine build-mutation-pristine \\
        --report mutants.md history/*.cpp panel/PanelZoom.cpp appearance/*.cpp

The files are taken relative to the build folder's source folder, which may be a copy of the
sources (git archive HEAD | tar -x -C copy), so that the work tree can change while it runs. One mutant at a time: a
single change in one line (a relational operator swapped, + for -, && for ||, true for false,
a ! removed, a decimal integer n made n+1, a call or assignment deleted, a bool function's return
negated), outside comments, includes and string literals. Each is built (a compile error makes
it stillborn) and run against the tests most likely to catch it first: the quick cases of the
test programs of its file (or else its folder), their slow cases, the rest of the headless suite
a few tests at a time, and last the desktop tests that drive that code. The first failure kills
it; a test that runs past its time (three times its time on the unchanged code, and twenty
seconds more) kills it too, and every process the test started is ended. The file is always restored, also on Ctrl+C.

--list prints the mutants without running them; --every K runs every K-th of each file's
mutants (from an offset drawn by --seed); --pick LIST runs the mutants a list names, one a line
as --list prints them (with --every, as well as that sample); --log keeps one JSON line per
mutant, so that a run stopped half-way goes on where it stopped.

A failure is a kill only if it is the mutant's: with --pristine FOLDER, a build of the unchanged
sources (pristine_copy.sh), each failing test runs there at once, in the same way and with the
same bound, and where it fails there too, or a desktop test's failure or a timeout does not come
again on the mutant, or the unchanged code needs more than a third of the bound the mutant ran
out of, the mutant is "unsure" (a loaded machine slows the desktop tests past their waits):
counted neither way, and run again at the end of the run and by the next run on the same log.
"""

import argparse
import html
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

# The test programs that drive each folder's code, and the desktop tests that drive it, cheapest
# first; a file with tests of its own has a row of its own, taken instead of its folder's.
FOCUSED = {
    'history': ['tst_history'],
    'appearance': ['tst_appearance'],
    'panel': ['tst_paneltext', 'tst_binarystep', 'tst_panel'],
    'panel/BitFlipClick.cpp': ['tst_bitflip'],
    'panel/BitUnderCaret.cpp': ['tst_bitundercaret'],
    'panel/NibbleGroups.cpp': ['tst_nibblegroups'],
    'panel/OverwriteTyping.cpp': ['tst_overwrite'],
    'panel/PanelText.cpp': ['tst_paneltext'],
    'panel/PanelZoom.cpp': ['tst_zoom', 'tst_zoom_dpr2', 'tst_zoom_scaled'],
    'panel/RegisterWords.cpp': ['tst_binarystep', 'tst_bitflip'],
    'desktop': ['tst_zoom'],
    'desktop/CompositorPlacement.cpp': [],
    'desktop/PlatformChoice.cpp': ['tst_platformchoice'],
    'translations': ['tst_translations'],
}
DESKTOP = {
    'history': ['history_keys', 'orca_speech'],
    # session_bus as well, where dbus-x11 is installed: it fails without dbus-launch.
    'appearance': ['tst_settingsportal', 'color_scheme_portal'] + (['session_bus'] if shutil.which('dbus-launch') else []),
    'panel': ['history_keys', 'orca_speech'],
    'panel/BitUnderCaret.cpp': ['orca_speech'],
    'panel/OverwriteTyping.cpp': ['orca_speech'],
    'panel/PanelZoom.cpp': ['weston_wayland', 'zoom_keys', 'kwin_wayland', 'orca_speech'],
    'panel/RegisterWords.cpp': ['orca_speech'],
    'desktop': ['weston_wayland', 'kwin_wayland', 'small_screens'],
    'desktop/CompositorPlacement.cpp': ['native_wayland', 'weston_wayland', 'kwin_wayland'],
    'desktop/PlatformChoice.cpp': ['gnome_wayland'],
    'translations': ['translated_window', 'orca_speech_german'],
}


def row(table, file):
    """The file's own row of a table, or else its folder's."""
    return table.get(file, table.get(Path(file).parts[0], []))


QUICK_CASE_SECONDS = 1.0
# The rest of the headless suite runs this many tests at a time (ctest keeps those marked
# RUN_SERIAL alone).
RUNNING_TESTS = 3
FAILURE_LINES = 12
BUILD_TIMEOUT = 600


# ---------------------------------------------------------------- the mutants

def code_masks(lines):
    """Per line, the text with comments blanked and string and character literals' contents
    replaced by underscores, so that no operator inside them is matched."""
    masked = []
    in_block = False
    raw_end = None  # the closing delimiter of a raw string that runs over lines
    for line in lines:
        out = []
        i = 0
        while i < len(line):
            if raw_end is not None:
                end = line.find(raw_end, i)
                if end < 0:
                    out.append('_' * (len(line) - i))
                    i = len(line)
                    continue
                out.append('_' * (end - i) + raw_end)
                i = end + len(raw_end)
                raw_end = None
                continue
            if in_block:
                end = line.find('*/', i)
                if end < 0:
                    out.append(' ' * (len(line) - i))
                    i = len(line)
                    continue
                out.append(' ' * (end + 2 - i))
                i = end + 2
                in_block = False
                continue
            if line.startswith('//', i):
                out.append(' ' * (len(line) - i))
                break
            if line.startswith('/*', i):
                in_block = True
                out.append('  ')
                i += 2
                continue
            raw = re.match(r'(?:u8|[uUL])?R"([^(\s]*)\(', line[i:])
            if raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == '_')):
                out.append(raw.group(0))
                i += len(raw.group(0))
                raw_end = ')' + raw.group(1) + '"'
                continue
            if line[i] in '"\'':
                quote = line[i]
                j = i + 1
                while j < len(line) and line[j] != quote:
                    j += 2 if line[j] == '\\' else 1
                out.append(quote + '_' * (min(j, len(line)) - i - 1) + (quote if j < len(line) else ''))
                i = j + 1
                continue
            out.append(line[i])
            i += 1
        masked.append(''.join(out)[:len(line)])
    return masked


# Binary operators only where they stand between spaces, as the sources write them: that
# leaves out template brackets, ->, << and unary minus.
SWAPS = [
    (r'(?<= )(<=|>=|==|!=|<|>|&&|\|\||\+|-)(?= )', {
        '<': '<=', '<=': '<', '>': '>=', '>=': '>', '==': '!=', '!=': '==',
        '&&': '||', '||': '&&', '+': '-', '-': '+'}),
    (r'(\+=|-=)', {'+=': '-=', '-=': '+='}),
    (r'(\+\+|--)', {'++': '--', '--': '++'}),
    (r'\b(true|false)\b', {'true': 'false', 'false': 'true'}),
]
NOT_STATEMENT = re.compile(r'^(return|break|continue|case|default|using|namespace|struct|class|template|'
                           r'typedef|const|constexpr|static|auto|emit|Q_[A-Z_]+)\b')
DECLARATION = re.compile(r'^[A-Za-z_][\w:]*(<[^;=]*>)?[\s*&]+[A-Za-z_]\w*\s*(=|\(|\{|;)')
BOOL_FUNCTION = re.compile(r'^(static\s+)?bool\s+[\w:]+\(')


def mutants_of(path, lines):
    masks = code_masks(lines)
    found = []

    def add(number, mutated, what):
        found.append({'file': str(path), 'line': number + 1, 'mutation': what,
                      'original': lines[number], 'mutated': mutated})

    previous_code = '{'
    in_bool_function = False
    for number, (line, mask) in enumerate(zip(lines, masks)):
        code = mask.strip()
        if BOOL_FUNCTION.match(mask):
            in_bool_function = True
        elif mask.startswith('}'):
            in_bool_function = False
        if not code or code.startswith('#'):
            continue
        for pattern, table in SWAPS:
            for match in re.finditer(pattern, mask):
                token = match.group(1)
                start, end = match.span(1)
                add(number, line[:start] + table[token] + line[end:], f'`{token}` → `{table[token]}`')
        for match in re.finditer(r'!(?!=)', mask):
            add(number, line[:match.start()] + line[match.end():], '`!` removed')
        # Decimal literals only: the hexadecimal ones are colours, where one unit more is no fault.
        for match in re.finditer(r'(?<![\w.])(\d+)(?![\w.])', mask):
            text = str(int(match.group(1)) + 1)
            add(number, line[:match.start()] + text + line[match.end():], f'`{match.group(1)}` → `{text}`')
        returned = re.match(r'^(\s*)return (.+);$', mask)
        if in_bool_function and returned and returned.group(2) not in ('true', 'false'):
            expression = line[returned.start(2):returned.end(2)]
            add(number, f'{returned.group(1)}return !({expression});', 'return negated')
        whole = (code.endswith(';') and code.count('(') == code.count(')')
                 and ('(' in code or re.search(r' (=|\+=|-=) |\+\+|--', code))
                 and not NOT_STATEMENT.match(code) and not DECLARATION.match(code)
                 and (previous_code[-1] in ';{}' or re.match(r'^(\} )?(if|for|while|else)\b', previous_code)))
        if whole:
            indent = line[:len(line) - len(line.lstrip())]
            add(number, indent + '{}', 'statement deleted')
        previous_code = code
    return found


def sampled(mutants, every, seed):
    if every <= 1:
        return mutants
    chosen = []
    by_file = {}
    for mutant in mutants:
        by_file.setdefault(mutant['file'], []).append(mutant)
    for path, own in by_file.items():
        offset = random.Random(f'{seed}:{path}').randrange(every)
        chosen += own[offset::every]
    return chosen


def listed(mutant):
    return f"{mutant['file']}:{mutant['line']}: {mutant['mutation']}: {mutant['mutated'].strip()}"


def key(mutant):
    return f"{mutant['file']}:{mutant['line']}:{mutant['mutated']}"


# ---------------------------------------------------------------- the tests

class Tests:
    def __init__(self, build):
        self.build = build
        shown = subprocess.run(['ctest', '--test-dir', str(build), '--show-only=json-v1'],
                               check=True, capture_output=True, text=True).stdout
        self.info = {}
        for test in json.loads(shown)['tests']:
            properties = {p['name']: p['value'] for p in test.get('properties', [])}
            self.info[test['name']] = {
                'command': test.get('command', []),
                'environment': properties.get('ENVIRONMENT', []),
                'labels': properties.get('LABELS', []),
                'directory': properties.get('WORKING_DIRECTORY', str(build)),
            }
        self.mark = next((v for t in self.info.values() for v in t['environment']
                          if v.startswith('I8080_TEST_RUN=')), None)
        self.seconds = {}
        self.failure = ''
        self.quick_cases = {}
        self.slow_cases = {}

    def headless(self):
        return [name for name, t in self.info.items()
                if 'desktop' not in t['labels'] and name != 'no_process_left']

    def environment(self, name):
        env = dict(os.environ)
        for assignment in self.info[name]['environment']:
            variable, _, value = assignment.partition('=')
            env[variable] = value
        return env

    def timeout(self, name, seconds=None):
        return 3 * (seconds if seconds is not None else self.seconds.get(name, 60)) + 20

    def run(self, command, timeout, env=None, cwd=None):
        """The status, or 'timeout' once every process it started is ended. The end of what a
        failing run wrote is kept in `failure`, so that the verdict on a kill can be checked."""
        output = self.build / 'mutation-output.txt'
        with output.open('w') as written:
            process = subprocess.Popen(command, env=env, cwd=cwd, stdout=written,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        try:
            status = process.wait(timeout)
        except subprocess.TimeoutExpired:
            status = 'timeout'
        except BaseException:
            self.end(process)
            raise
        if status == 'timeout':
            self.end(process)
        self.end_marked()
        if status != 0:
            self.failure = '\n'.join(output.read_text(errors='replace').splitlines()[-FAILURE_LINES:])
        return status

    def end(self, process):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()

    def end_marked(self):
        """Processes of the tests left running (they carry the suite's mark), ended by pid."""
        if not self.mark:
            return
        wanted = self.mark.encode()
        for _ in range(20):
            left = []
            for entry in Path('/proc').iterdir():
                if not entry.name.isdigit() or int(entry.name) == os.getpid():
                    continue
                try:
                    if wanted in (entry / 'environ').read_bytes().split(b'\0'):
                        left.append(int(entry.name))
                except OSError:
                    pass
            if not left:
                return
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)

    def ctest(self, name, timeout):
        return self.run(['ctest', '--test-dir', str(self.build), '-R', f'^{re.escape(name)}$',
                         '-FC', 'suite', '--stop-on-failure', '--output-on-failure'], timeout)

    def ctest_side_by_side(self, names):
        """Runs the tests RUNNING_TESTS at a time, each within its own bound: 0, or the names of
        those that failed."""
        failed_list = self.build / 'Testing' / 'Temporary' / 'LastTestsFailed.log'
        failed_list.unlink(missing_ok=True)
        bounds = [self.timeout(n) for n in names]
        pattern = '^(' + '|'.join(re.escape(n) for n in names) + ')$'
        status = self.run(['ctest', '--test-dir', str(self.build), '-R', pattern, '-FC', 'suite',
                           '--parallel', str(RUNNING_TESTS), '--timeout', str(max(bounds))], sum(bounds))
        if status == 0:
            return 0
        failed = [line.partition(':')[2] for line in failed_list.read_text().splitlines()] if failed_list.exists() else []
        return [n for n in failed if n in names] or names

    def direct(self, name, cases, timeout):
        test = self.info[name]
        return self.run(test['command'] + cases, timeout, env=self.environment(name), cwd=test['directory'])

    def baseline(self, names, cache):
        """Each test's time on the unchanged code, and the cases of the focused programs split
        into quick and slow by their time there."""
        known = json.loads(cache.read_text()) if cache.exists() else {}
        self.seconds = known.get('seconds', {})
        self.quick_cases = known.get('quick', {})
        self.slow_cases = known.get('slow', {})
        focused = [n for group in FOCUSED.values() for n in group]
        for name in names:
            if name not in self.seconds:
                print(f'baseline: {name}', flush=True)
                started = time.monotonic()
                status = self.run(['ctest', '--test-dir', str(self.build), '-R', f'^{re.escape(name)}$', '-FC', 'suite'],
                                  3600)
                if status != 0:
                    sys.exit(f'{name} fails on the unchanged code: fix that first')
                self.seconds[name] = round(time.monotonic() - started, 1)
            if name in focused and name not in self.quick_cases:
                self.split_cases(name)
            cache.write_text(json.dumps({'seconds': self.seconds, 'quick': self.quick_cases,
                                         'slow': self.slow_cases}, indent=1))

    def split_cases(self, name):
        test = self.info[name]
        junit = self.build / f'mutation-{name}.xml'
        subprocess.run(test['command'] + ['-o', f'{junit},junitxml'], env=self.environment(name),
                       cwd=test['directory'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        quick, slow = [], []
        with_data = set()
        cases = [(html.unescape(case), seconds)
                 for case, seconds in re.findall(r'<testcase name="([^"]*)"[^>]*time="([^"]*)"', junit.read_text())]
        for case, seconds in cases:
            function, _, tag = case.partition('(')
            if tag:
                with_data.add(function)
        for case, seconds in cases:
            function, _, tag = case.partition('(')
            if function in ('initTestCase', 'cleanupTestCase') or (function in with_data and not tag):
                continue
            argument = f'{function}:{tag[:-1]}' if tag else function
            (quick if float(seconds) < QUICK_CASE_SECONDS else slow).append(argument)
        junit.unlink()
        if quick and self.direct(name, quick, self.timeout(name)) != 0:
            sys.exit(f'{name} fails on the unchanged code when run by its cases: {" ".join(quick)}')
        self.quick_cases[name], self.slow_cases[name] = quick, slow


# ---------------------------------------------------------------- one mutant

def build(build_folder, targets):
    command = ['cmake', '--build', str(build_folder), '-j4']
    if targets:
        command += ['--target'] + targets
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=BUILD_TIMEOUT)
    except subprocess.TimeoutExpired:
        return 'the build ran out of time'
    if done.returncode == 0:
        return None
    error = next((line for line in done.stdout.splitlines() if ' error: ' in line), 'build failed')
    return error.split(' error: ', 1)[-1][:120]


def judge(mutant, tests, pristine, build_folder):
    """Runs the mutant's tests, cheapest and likeliest first: 'killed by …', 'survived',
    'stillborn: …', or 'unsure' where the unchanged code failed the test that failed too."""
    focused = row(FOCUSED, mutant['file'])
    error = build(build_folder, sorted({Path(tests.info[n]['command'][0]).name for n in focused}))
    if error:
        return 'stillborn', error
    for phase in ('quick', 'slow'):
        for name in focused:
            cases = (tests.quick_cases if phase == 'quick' else tests.slow_cases).get(name, [])
            if not cases:
                continue
            status = tests.direct(name, cases, tests.timeout(name))
            if status != 0:
                return confirmed(tests, pristine, name, cases, status, f'{name} ({phase} cases)')
    error = build(build_folder, [])
    if error:
        return 'stillborn', error
    rest = sorted((n for n in tests.headless() if n not in focused), key=lambda n: tests.seconds.get(n, 0))
    failed = tests.ctest_side_by_side(rest) if rest else 0
    if failed:
        # Each that failed is run alone, here and on the unchanged code, until one kills.
        outcome = None
        for name in failed:
            status = tests.ctest(name, tests.timeout(name))
            if status != 0:
                outcome = confirmed(tests, pristine, name, None, status, name)
                if outcome[0] == 'killed':
                    return outcome
        if outcome:
            return outcome
    for name in row(DESKTOP, mutant['file']):
        status = tests.ctest(name, tests.timeout(name))
        if status != 0:
            return confirmed(tests, pristine, name, None, status, name)
    return 'survived', ''


def confirmed(tests, pristine, name, cases, status, what):
    """A failure kills the mutant only if the unchanged code, built beside it, passes the same
    test run the same way right after, and where the mutant ran out of time, in a third of the
    time it had: a test that a loaded machine made slow or fail is no kill. A desktop test's
    failure, or a timeout, must come again on a second run of the mutant as well."""
    detail = what + (', timeout' if status == 'timeout' else '')
    if pristine is None:
        return 'killed', detail
    timeout = pristine.timeout(name)
    if status == 'timeout' or 'desktop' in tests.info[name]['labels']:
        failure = tests.failure
        again = tests.ctest(name, timeout) if cases is None else tests.direct(name, cases, timeout)
        if again == 0:
            tests.failure = failure
            return 'unsure', detail + '; passed when run again'
    started = time.monotonic()
    again = pristine.ctest(name, timeout) if cases is None else pristine.direct(name, cases, timeout)
    took = time.monotonic() - started
    if again != 0:
        return 'unsure', detail + ('; the unchanged code ran out of time too' if again == 'timeout'
                                   else '; the unchanged code failed it too')
    if status == 'timeout' and took > timeout / 3:
        return 'unsure', detail + f'; the unchanged code took {took:.0f} s of its {timeout:.0f}'
    return 'killed', detail


def run_one(mutant, source, backups, tests, pristine, build_folder):
    path = source / mutant['file']
    original = path.read_text()
    lines = original.split('\n')
    lines[mutant['line'] - 1] = mutant['mutated']
    backup = backups / mutant['file']
    backup.parent.mkdir(parents=True, exist_ok=True)
    backup.write_text(original)
    started = time.monotonic()
    try:
        path.write_text('\n'.join(lines))
        tests.failure = ''
        result, detail = judge(mutant, tests, pristine, build_folder)
    finally:
        path.write_text(original)
        backup.unlink()
    entry = dict(mutant, result=result, detail=detail, seconds=round(time.monotonic() - started))
    if result in ('killed', 'unsure'):
        entry['output'] = tests.failure
    return entry


def interrupted(*_):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', required=True, type=Path, help='a configured build folder')
    parser.add_argument('--report', type=Path, help='the markdown table to write')
    parser.add_argument('--log', type=Path, help='one JSON line per mutant run; a run goes on from it')
    parser.add_argument('--every', type=int, help="run every K-th of each file's mutants (all without --pick)")
    parser.add_argument('--seed', default='0', help='picks the offset of --every')
    parser.add_argument('--pick', type=Path,
                        help='a list of mutants, as --list prints them, to run as well as the sample')
    parser.add_argument('--pristine', type=Path,
                        help='a build folder of the unchanged sources, where each failure is checked')
    parser.add_argument('--list', action='store_true', help='print the mutants and stop')
    parser.add_argument('files', nargs='+')
    arguments = parser.parse_args()

    build_folder = arguments.build.resolve()
    cache = dict(line.split('=', 1) for line in (build_folder / 'CMakeCache.txt').read_text().splitlines()
                 if line.startswith('CMAKE_HOME_DIRECTORY:'))
    source = Path(next(iter(cache.values())))
    backups = build_folder / 'mutation-backup'

    # A run killed outright left its mutant in place: put the original back first.
    for backup in sorted(backups.rglob('*')) if backups.exists() else []:
        if backup.is_file():
            original = source / backup.relative_to(backups)
            original.write_bytes(backup.read_bytes())
            backup.unlink()
            print(f'restored {original} from an interrupted run')

    mutants = []
    for name in arguments.files:
        path = Path(name)
        relative = path.resolve().relative_to(source) if path.is_absolute() else path
        mutants += mutants_of(relative, (source / relative).read_text().split('\n'))
    chosen = [] if arguments.pick and arguments.every is None else sampled(mutants, arguments.every or 1, arguments.seed)
    if arguments.pick:
        # In the list's order, which may take turns among the files.
        wanted = [line.strip() for line in arguments.pick.read_text().splitlines() if line.strip()]
        named = {listed(m): m for m in mutants}
        missing = [line for line in wanted if line not in named]
        if missing:
            sys.exit('not a mutant of these files: ' + '; '.join(missing))
        chosen += [named[line] for line in dict.fromkeys(wanted) if named[line] not in chosen]
    print(f'{len(mutants)} mutants, {len(chosen)} to run', flush=True)
    if arguments.list:
        for mutant in chosen:
            print(listed(mutant))
        return

    done = {}
    if arguments.log and arguments.log.exists():
        for line in arguments.log.read_text().splitlines():
            entry = json.loads(line)
            # An unsure mutant runs again.
            if entry['result'] != 'unsure':
                done[key(entry)] = entry
    tests = Tests(build_folder)
    tests.baseline(tests.headless() + sorted({d for m in chosen for d in row(DESKTOP, m['file'])}),
                   build_folder / 'mutation-baseline.json')
    pristine = None
    if arguments.pristine:
        pristine = Tests(arguments.pristine.resolve())
        pristine.seconds = tests.seconds

    signal.signal(signal.SIGTERM, interrupted)
    results = {}
    try:
        # Those left unsure by the load of the machine go once more at the end.
        unsure = []
        for attempt, queue in enumerate((chosen, unsure)):
            for index, mutant in enumerate(list(queue), 1):
                if key(mutant) in done:
                    results[key(mutant)] = done[key(mutant)]
                    continue
                entry = run_one(mutant, source, backups, tests, pristine, build_folder)
                results[key(mutant)] = entry
                if arguments.log:
                    with arguments.log.open('a') as log:
                        log.write(json.dumps(entry, ensure_ascii=False) + '\n')
                if entry['result'] == 'unsure' and attempt == 0:
                    unsure.append(mutant)
                print(f"[{index}/{len(queue)}] {mutant['file']}:{mutant['line']} {mutant['mutation']}: "
                      f"{entry['result']} {entry['detail']} ({entry['seconds']} s)", flush=True)
    except KeyboardInterrupt:
        print('interrupted; every file is restored', file=sys.stderr)
    finally:
        build(build_folder, [])
    results = list(results.values())

    counts = {r: sum(1 for e in results if e['result'] == r) for r in ('killed', 'survived', 'stillborn', 'unsure')}
    living = counts['killed'] + counts['survived']
    summary = (f"{len(results)} mutants run: {counts['killed']} killed, {counts['survived']} survived, "
               f"{counts['stillborn']} stillborn, {counts['unsure']} unsure; killed {counts['killed']}/{living}"
               + (f" = {100 * counts['killed'] / living:.1f} %" if living else ''))
    print(summary)
    if arguments.report:
        rows = ['| file | line | mutation | result |', '|---|---|---|---|']
        for e in results:
            cells = [e['file'], str(e['line']), f"{e['mutation']}: `{e['mutated'].strip()}`",
                     e['result'] + (': ' + e['detail'] if e['detail'] else '')]
            rows.append('| ' + ' | '.join(cell.replace('|', '\\|') for cell in cells) + ' |')
        arguments.report.write_text(summary + '\n\n' + '\n'.join(rows) + '\n')


if __name__ == '__main__':
    main()
