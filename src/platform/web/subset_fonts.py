"""Cuts the two IPA fonts down to the characters the page can show.

The page packs GameData, so every text it can draw is known when it is
built: the message files and the other data texts (Shift-JIS), the game's
own texts in its sources, the printable ASCII a name is typed in, and the
kana. The outlines and metrics of the characters kept are those of the
installed fonts, so a text draws as it would with the whole font; a modder
who changes a text builds the page again, and the fonts with it.

    /usr/bin/python3 subset_fonts.py SOURCE_ROOT FONT_DIR OUT_DIR
"""
import pathlib
import sys

from fontTools import subset


def data_characters(game_data):
    chars = set()
    for path in game_data.rglob('*'):
        if path.suffix.lower() in ('.txt', '.csv'):
            chars |= set(path.read_bytes().decode('cp932', errors='ignore'))
    return chars


def source_characters(src):
    chars = set()
    for path in src.rglob('*'):
        if path.suffix in ('.cpp', '.h'):
            chars |= set(path.read_text(encoding='utf-8', errors='ignore'))
    return chars


def kept_characters(root):
    chars = data_characters(root / 'game' / 'GameData')
    chars |= source_characters(root / 'src')
    chars |= {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0x3000, 0x3100)}  # punctuation, kana
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width ASCII
    chars.add('\ufffd')
    return sorted(ord(c) for c in chars if ord(c) >= 0x20)


def main():
    root, font_dir, out = (pathlib.Path(a) for a in sys.argv[1:4])
    out.mkdir(parents=True, exist_ok=True)
    codes = kept_characters(root)
    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ['*']
    options.layout_features = ['*']
    for source, name in (('ipafont-gothic/ipag.ttf', 'ipag.ttf'),
                         ('ipafont-mincho/ipam.ttf', 'ipam.ttf')):
        font = subset.load_font(str(font_dir / source), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=codes)
        subsetter.subset(font)
        subset.save_font(font, str(out / name), options)
    print(f'{len(codes)} characters kept in {out}')


if __name__ == '__main__':
    main()
