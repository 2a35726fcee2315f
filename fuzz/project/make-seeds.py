#!/usr/bin/env python3
"""Writes damaged copies of the shipped sample (data/Sample.vt7) as seeds of the project reader's
corpus (fuzz/corpus/project), each with its counts made to agree so that the reader reads it:

- missing.vt7: valued lines each item needs deleted (a section, a support section, a load's value,
  a steel grade, a bolt grade, a bolt count, an opening's position);
- commented.vt7: lines commented out with "#" (a span, a column load) and stray lines beginning
  with "-";
- keys.vt7: a bearing key of no end ("bb3t"), an unknown key, a key given twice;
- order.vt7: every block's first and last valued lines swapped, its reset line last and its
  recalculation line first;
- forms.vt7: values in forms the editors refuse (a restraint at a support, an opening level
  "100abc", a position "9e-1", an empty deflection limit, "N/A" loads and lengths, a size of 0);
- references.vt7: reactions brought forward without their duration, a connection onto its own
  beam, links to an item the project does not hold;
- wholekeys.vt7: keys with a second digit ("bi10", "cx12", "co12", "bb12t", "jt12"), numbered keys
  one past their last number and at 0 ("bi6", "bi0", "cx3", "co3", "jt5"), keys given twice ("L:",
  "lj", "l#", "lg", "lp", a text page's and an embedded document's keys) and keys with a letter
  added ("flx", "cehx", "fqq", "cqq", "czz", "cns2", "cl2");
- texts.vt7: a ";" inside texts (a column load's name, a load's description, a location, notes)
  and text page lines moved above their page's start line (and a start line moved to the end);
- refused.vt7: values refused as they are read and saved as the file holds them (a load value
  longer than its field or over its range, a position beyond its range, "#" texts that bring no
  reaction forward, a column load and offset in exponent form, an effective length "abc", a
  masonry strength with a decimal comma).

The seeds are the damaged files the reader's tests read (tests/shell/DamagedSampleTest.cpp).
Run from anywhere: fuzz/project/make-seeds.py
"""

import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = ROOT / "data" / "Sample.vt7"
OUT = ROOT / "fuzz" / "corpus" / "project"


def blocks(lines):
    """(header index, rule index) of each item block."""
    out = []
    for i, l in enumerate(lines):
        if re.match(r"^Item \d+=", l):
            end = i + 1
            while end < len(lines) and not l_is_rule(lines[end]):
                end += 1
            out.append((i, end))
    return out


def l_is_rule(l):
    return l.startswith("{=====") and l.endswith("}")


def in_item(lines, item, old, new):
    """`old` replaced by `new` (None: the line deleted) in item `item`'s block."""
    for first, end in blocks(lines):
        if lines[first].startswith("Item %d=" % item):
            for k in range(first, end):
                if lines[k] == old:
                    if new is None:
                        del lines[k]
                    else:
                        lines[k] = new
                    return
    raise SystemExit("not in item %d: %s" % (item, old))


def counted(lines):
    """The end-of-file line's count made to agree."""
    for k, l in enumerate(lines):
        if l.startswith("- END OF FILE"):
            lines[k] = "- END OF FILE - [%d lines written]" % (k + 1)
    return lines


def write(name, lines):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / name).write_bytes("\r\n".join(counted(lines)).encode("cp1252"))


def main():
    sample = SAMPLE.read_bytes().decode("cp1252").split("\r\n")

    l = list(sample)
    for item, line in [(4, "bn [use section]=457x191x67 UB"), (8, "fu2 [support]=203x203x46 UC"),
                       (1, "ld2w1 [load]=5"), (6, "bg [steel grade]=50"), (14, "cbg [Bolt grade]=10.9"),
                       (10, "fn [bolts]=4"), (11, "ox [xpos]=2.500")]:
        in_item(l, item, line, None)
    write("missing.vt7", l)

    l = list(sample)
    in_item(l, 1, "L: [span]=6.000", "#L: [span]=6.000")
    in_item(l, 7, "ald [dead]=150", "#ald [dead]=150")
    in_item(l, 2, "lj [location]=Grid B balcony", "-lj [location]=Grid B balcony")
    in_item(l, 10, "fs [supporting beam]=0; ff=Beam web", "#fs [supporting beam]=0; ff=Beam web")
    write("commented.vt7", l)

    l = list(sample)
    in_item(l, 6, "bb2t [bearing type]=3", "bb3t [bearing type]=3")
    in_item(l, 4, "bd [destabilising]=N", "bz [extra]=5")
    in_item(l, 5, "bd [destabilising]=N", "bd [destabilising]=Y")
    l.insert(l.index("bo [check order]=1") + 1, "bd [destabilising]=N")
    write("keys.vt7", l)

    l = list(sample)
    for first, end in blocks(l):
        valued = [k for k in range(first + 1, end) if "=" in l[k] and not l[k].startswith("{")]
        if len(valued) >= 2:
            l[valued[0]], l[valued[-1]] = l[valued[-1]], l[valued[0]]
        for k in range(first + 1, end):
            if re.match(r"^(lv|ac|fv) ", l[k]):
                l.insert(first + 1, l.pop(k))
        for k in range(first + 1, end):
            if l[k] in ("lz", "az"):
                l.insert(end - 1, l.pop(k))
                break
    write("order.vt7", l)

    l = list(sample)
    in_item(l, 5, "bi1[restraint 1]=2", "bi1[restraint 1]=0")
    in_item(l, 11, "ox [xpos]=5.600", "ox [xpos]=9e-1")
    in_item(l, 11, "ol [length]=400", "ol [length]=0")
    in_item(l, 4, "bl [span max def]=L/360", "bl [span max def]=")
    in_item(l, 7, "aex [eff length x]=0.85L", "aex [eff length x]=N/A")
    in_item(l, 7, "all [live]=90", "all [live]=N/A")
    in_item(l, 6, "bb1+dead [add dead]=#3R2D", "bb1+dead [add dead]=N/A")
    k = [i for i, x in enumerate(l) if x == "oy [ypos]=="][0]
    l[k] = "oy [ypos]=100abc"
    write("forms.vt7", l)

    l = list(sample)
    in_item(l, 3, "ld1w1 [load]=#1R2D", "ld1w1 [load]=#1R2")
    in_item(l, 7, "ald [dead]=#1R1D", "ald [dead]=#1R1")
    in_item(l, 6, "bb1+dead [add dead]=#3R2D", "bb1+dead [add dead]=#3R2")
    in_item(l, 10, "fs [supporting beam]=0; ff=Beam web", "fs [supporting beam]=4; ff=Beam web")
    in_item(l, 9, "fb [supported beam]=5", "fb [supported beam]=99")
    in_item(l, 3, "ld2w1 [load]=#1R2L", "ld2w1 [load]=#99R2L")
    write("references.vt7", l)

    l = list(sample)
    k = l.index("bi2[restraint 2]=4")
    l[k + 1:k + 1] = ["bi10[restraint 10]=3", "bi6[restraint 6]=5", "bi0[restraint 0]=1"]
    in_item(l, 16, "cx1 [Splice position]=2.500", "cx12 [Splice position]=7.000")
    in_item(l, 14, "co1 [Bolt 1 down]=60", "co12 [Bolt 1 down]=80")
    in_item(l, 6, "bb1t [bearing type]=2", "bb12t [bearing type]=2")
    in_item(l, 16, "cx2 [Splice position]=5.500", "cx3 [Splice position]=5.500")
    in_item(l, 14, "co2 [Bolt 2 down]=200", "co3 [Bolt 2 down]=200")
    l.insert(l.index("jt4 [Job number]=S-001") + 1, "jt12 [Site address]=Elsewhere")
    l.insert(l.index("jt4 [Job number]=S-001") + 1, "jt5 [Extra]=more")
    for item, line in [(4, "L: [span]=7.000"), (2, "lj [location]=Grid B balcony"),
                       (3, "l# [Unique ID]=2003"), (1, "lp [print ops]=2"), (12, "up [print ops]=256"),
                       (17, "xh [print heading]=Y")]:
        k = [i for i, x in enumerate(l) if x == line][0]
        twice = {"L: [span]=7.000": "L: [span]=5.000", "lj [location]=Grid B balcony": "lj [location]=Other",
                 "l# [Unique ID]=2003": "l# [Unique ID]=2099", "lp [print ops]=2": "lp [print ops]=0",
                 "up [print ops]=256": "up [print ops]=0", "xh [print heading]=Y": "xh [print heading]=N"}
        l.insert(k + 1, twice[line])
    in_item(l, 9, "fl [plate/cleat length]=160", "flx [plate/cleat length]=160")
    in_item(l, 14, "ceh [End plate ht]=310", "cehx [End plate ht]=310")
    in_item(l, 9, "fq [show details]=Y", "fqq [show details]=Y")
    in_item(l, 15, "cl [Location]=Gable rafter", "cl2 [Location]=Gable rafter")
    in_item(l, 15, "cns [Section name]=305x165x40 UB", "cns2 [Section name]=305x165x40 UB")
    in_item(l, 15, "cg [Section grade]=S355", "cqq [Section grade]=S355")
    in_item(l, 15, "cbg [Bolt grade]=8.8", "czz [Bolt grade]=8.8")
    write("wholekeys.vt7", l)

    l = list(sample)
    in_item(l, 7, "aln [load name]=From above", "aln [load name]=From; above")
    in_item(l, 1, "ld1de [load desc]=Floor dead", "ld1de [load desc]=Floor; dead")
    in_item(l, 2, "lj [location]=Grid B balcony", "lj [location]=Grid B; balcony")
    in_item(l, 8, "fj [location]=Grid D1", "fj [location]=Grid; D1")
    in_item(l, 15, "cl [Location]=Gable rafter", "cl [Location]=Gable; rafter")
    in_item(l, 6, "b/=Bolts M20` grade 8.8", "b/=Bolts M20; grade 8.8")
    in_item(l, 17, "xj [description]=Site plan", "xj [description]=Site; plan")
    k = l.index("® [start over]")
    l.insert(k, l.pop(k + 1))
    k = [i for i, x in enumerate(l) if x == "® [start over]"][1]
    end = l.index("¯", k)
    l.insert(end, l.pop(k))
    write("texts.vt7", l)

    l = list(sample)
    in_item(l, 4, "ld2w1 [load]=12", "ld2w1 [load]=1234567890123456789012345678")
    in_item(l, 4, "ld3w1 [load]=8", "ld3w1 [load]=1000001")
    in_item(l, 5, "ld4x1 [start pos]=7.5", "ld4x1 [start pos]=-1000.5")
    in_item(l, 3, "ld1w1 [load]=#1R2D", "ld1w1 [load]=#0R2D")
    in_item(l, 1, "ld1w1 [load]=10", "ld1w1 [load]=#3R1D")
    in_item(l, 7, "ald [dead]=150", "ald [dead]=1e2")
    in_item(l, 7, "alo [offset]=100", "alo [offset]=1e9")
    in_item(l, 4, "bf1 [R1 cant eff len]=2.5L", "bf1 [R1 cant eff len]=abc")
    in_item(l, 6, "bb1s [masonry strength]=2.825", "bb1s [masonry strength]=2,825")
    write("refused.vt7", l)


if __name__ == "__main__":
    main()
