#!/usr/bin/env python3
"""Writes QuorvoCoarse's Main.ui and ui/GraphProp.ui, whose five curve pages and
five design tabs repeat the same controls. Run it after changing a layout here;
the .ui files it writes are committed."""

from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
FONT = '<font><family>DejaVu Sans</family><pointsize>8</pointsize></font>'


def prop(name, value):
    return f'<property name="{name}">{value}</property>'


def rect(x, y, w, h):
    return prop('geometry', f'<rect><x>{x}</x><y>{y}</y><width>{w}</width><height>{h}</height></rect>')


def string(text, notr=False):
    attribute = ' notr="true"' if notr else ''
    return f'<string{attribute}>{escape(text)}</string>'


def size(name, w, h):
    return prop(name, f'<size><width>{w}</width><height>{h}</height></size>')


def widget(cls, name, *body):
    return f'<widget class="{cls}" name="{name}">' + ''.join(body) + '</widget>'


def no_margins(spacing=0):
    return prop('spacing', f'<number>{spacing}</number>') + ''.join(
        prop(m, '<number>0</number>') for m in ('leftMargin', 'topMargin', 'rightMargin', 'bottomMargin'))


def layout(cls, name, *items):
    return f'<layout class="{cls}" name="{name}">' + no_margins() + ''.join(
        f'<item>{i}</item>' for i in items) + '</layout>'


def label(name, text, x, y, w, h=21, buddy=None, bold=False, centred=False):
    body = [rect(x, y, w, h), prop('text', string(text))]
    if centred:
        body.append(prop('alignment', '<set>Qt::AlignHCenter|Qt::AlignVCenter</set>'))
    if bold:
        body.append(prop('font', '<font><bold>true</bold></font>'))
    if buddy:
        body.append(prop('buddy', f'<cstring>{buddy}</cstring>'))
    return widget('QLabel', name, *body)


def edit(name, x, y, w, text='', hidden=False, read_only=False, accessible_name=None):
    body = [rect(x, y, w, 21)]
    if text:
        body.append(prop('text', string(text, notr=True)))
    # For a box that no label names alone: what a screen reader announces.
    if accessible_name:
        body.append(prop('accessibleName', string(accessible_name)))
    if hidden:
        body += [prop('visible', '<bool>false</bool>'), prop('enabled', '<bool>false</bool>')]
    if read_only:
        body += [prop('focusPolicy', '<enum>Qt::ClickFocus</enum>'), prop('readOnly', '<bool>true</bool>')]
    return widget('QLineEdit', name, *body)


def frame(name, *body):
    return widget('QFrame', name, prop('frameShape', '<enum>QFrame::NoFrame</enum>'), *body)


# ---- Main window -------------------------------------------------------------

# The window's client area, and the area that scrolls in it. The area is 701
# high, so the window starts with a vertical scroll bar; it is no wider than
# what that bar leaves of the client area, or a horizontal bar would show too,
# scrolling over a pixel or two of the page's frame.
CLIENT_W, CLIENT_H = 714, 476
SCROLL_BAR_W = 17  # the widest of the usual styles' vertical scroll bars
SCROLL_AREA_W, SCROLL_AREA_H = CLIENT_W - SCROLL_BAR_W, 701

LABEL_X = 6
A_X, B_X, EDIT_W = 160, 212, 46
LABEL_W = A_X - LABEL_X - 2
PITCH = 23

# The rows of a curve page, top to bottom: ('heading', A text, B text) or
# (label text, column A name, page 1 default, column B name, page 1 default).
# Column A is PMcoarse (or PM10), column B PM2.5; the action limits start empty.
ROWS = [
    ('title', 'Action Limits:'),
    ('Annual Std:', 'editAnnualStd', '', None, None),
    ('Daily Standard', 'editDailyStd', '', None, None),
    ('Daily Percentile', 'editDailyPercentile', '', None, None),
    ('heading', 'PMCoarse', 'PM2.5'),
    ('Seasonality ratio:', 'editRatioA', '7', 'editRatioB', '5.3'),
    ('Population CV:', 'editPopulationA', '0.6', 'editPopulationB', '0.8'),
    ('Autocorrelation:', 'editAutoCorrA', '0', 'editAutoCorrB', '0'),
    ('PMCoarse - PM2.5 Phase Shift:', 'editPhaseShiftA', '0', None, None),
    ('Corr 25 - Coarse', 'editCorr25A', '0', None, None),
    ('PM Coarse to PM 2.5 Ratio:', 'editAvgRatioA', '0.5', None, None),
    ('heading', 'PM10', 'PM2.5'),
    ('Bias:', 'editBiasA', '0.1', 'editBiasB', '0.1'),
    ('Measurement CV:', 'editMeasurementA', '0.1', 'editMeasurementB', '0.1'),
    ('Completeness:', 'editCompletenessA', '0.75', 'editCompletenessB', '0.75'),
    ('1 in m day sampling:', 'editSamplingA', '6', 'editSamplingB', '6'),
]

# One value for PMcoarse and PM2.5 alike.
SHARED_BY_COLUMNS = {'editPhaseShiftA', 'editCorr25A', 'editAvgRatioA'}


def gray_zone_names(k):
    # Pages 1 and 2 spell them in lower case, pages 3 to 5 in upper case.
    letters = 'abcd' if k <= 2 else 'ABCD'
    return [f'edit{c}{k}' for c in letters]


def curve_page(k):
    first = k == 1
    body = [prop('Tag', '<number>%d</number>' % k).replace('<property', '<property stdset="0"', 1),
            f'<attribute name="title">{string(f"Curve {k}")}</attribute>']
    tab_order = []
    headings = 0
    column_names = None
    y = 6
    for row in ROWS:
        if row[0] == 'title':
            body.append(label(f'labelActionLimits{k}', row[1], LABEL_X, y, 120, 18, bold=True))
            y += 20
            continue
        if row[0] == 'heading':
            headings += 1
            column_names = row[1:]
            # Centred over their boxes and wider than them: "PMCoarse" is.
            for column, x in (('A', A_X), ('B', B_X)):
                body.append(label(f'labelHeading{column}{headings}_{k}', row[1 if column == 'A' else 2],
                                  x - 8, y, EDIT_W + 16, 18, centred=True))
            y += 19
            continue
        text, a, a_default, b, b_default = row
        # A value that both columns share stands in the right-hand column, so
        # its long label has room.
        x = B_X if a in SHARED_BY_COLUMNS else A_X
        # The row's label names its one box; two boxes on a row also take
        # their column's heading.
        a_name, b_name = ((f'{text.rstrip(":")} {heading}' for heading in column_names) if b else (None, None))
        body.append(label(f'label{a}{k}', text, LABEL_X, y, x - LABEL_X - 2, buddy=f'{a}{k}'))
        body.append(edit(f'{a}{k}', x, y, EDIT_W, a_default if first else '', accessible_name=a_name))
        tab_order.append(f'{a}{k}')
        if b:
            body.append(edit(f'{b}{k}', B_X, y, EDIT_W, b_default if first else '', hidden=b == 'editSamplingB',
                             accessible_name=b_name))
            tab_order.append(f'{b}{k}')
        y += PITCH
    y += 6
    gray_zone = gray_zone_names(k)
    for row, (text, lower, upper) in enumerate((('Annual Avg Gray Zone', *gray_zone[:2]),
                                                ('Daily Standard Gray Zone', *gray_zone[2:]))):
        body.append(label(f'label{text.split()[0]}GrayZone{k}', f'{text}:', LABEL_X, y, LABEL_W))
        body.append(edit(lower, A_X, y, EDIT_W, read_only=True, accessible_name=f'{text} lower limit'))
        body.append(edit(upper, B_X, y, EDIT_W, read_only=True, accessible_name=f'{text} upper limit'))
        y += PITCH
    y += 4
    body.append(widget('QCheckBox', f'cbGraph{k}', rect(LABEL_X, y, 130, 21),
                       prop('enabled', '<bool>false</bool>'), prop('text', string(f'View Curve {k}'))))
    # Enter presses it once Tab has brought the focus there, as in a dialog.
    body.append(widget('QPushButton', f'btnUpdate{k}', rect(B_X + EDIT_W - 92, y + 26, 92, 25),
                       prop('text', string('Update Graph')), prop('autoDefault', '<bool>true</bool>')))
    # The gray-zone boxes take no tab stop, but Tab from one that a click
    # focused goes on down the page from where they stand.
    tab_order += gray_zone + [f'cbGraph{k}', f'btnUpdate{k}']
    return widget('QWidget', f'sheetGraph{k}', *body), tab_order


def tool_button(name, text):
    # Wider than 86: the captions' font is wider than the original's.
    return widget('QToolButton', name, size('minimumSize', 110, 21), size('maximumSize', 110, 21),
                  prop('focusPolicy', '<enum>Qt::NoFocus</enum>'), prop('text', string(text)),
                  prop('toolButtonStyle', '<enum>Qt::ToolButtonTextOnly</enum>'),
                  prop('autoRaise', '<bool>true</bool>'))


def separator(name):
    return widget('QFrame', name, prop('frameShape', '<enum>QFrame::VLine</enum>'),
                  prop('frameShadow', '<enum>QFrame::Sunken</enum>'))


def graph(name, title, x_label, x_min, x_max, y_max, points):
    return widget('PESGraph', name,
                  prop('mainTitle', string(title)), prop('subTitle', string('Sub Title')),
                  prop('xAxisLabel', string(x_label)), prop('yAxisLabel', string('Power')),
                  prop('subsets', '<number>1</number>'), prop('points', f'<number>{points}</number>'),
                  prop('plottingMethod', '<number>0</number>'), prop('dataShadows', '<number>1</number>'),
                  prop('manualMinX', f'<double>{x_min:.6f}</double>'),
                  prop('manualMaxX', f'<double>{x_max:.6f}</double>'),
                  prop('manualMinY', '<double>0.000000</double>'),
                  prop('manualMaxY', f'<double>{y_max:.6f}</double>'))


def main_ui(tab_class):
    pages = [curve_page(k) for k in range(1, 6)]
    panel_title = frame(
        'panelTitle', size('minimumSize', 0, 41), size('maximumSize', 16777215, 41),
        label('labelErrorTypeI', 'Type I error:', 6, 10, 72, buddy='editErrorTypeI'),
        edit('editErrorTypeI', 80, 10, 45, '0.05'),
        label('labelErrorTypeII', 'Type II error:', 138, 10, 72, buddy='editErrorTypeII'),
        edit('editErrorTypeII', 212, 10, 45, '0.05'),
        widget('GuardedComboBox', 'cboPopDist', rect(6, 36, 100, 21), prop('visible', '<bool>false</bool>'),
               prop('enabled', '<bool>false</bool>'),
               prop('styleSheet', string('background-color: palette(button);')),
               *[f'<item>{prop("text", string(t))}</item>' for t in ('Log Normal', 'Weibull', 'Gamma')]))
    page_control = widget(tab_class, 'PageControl', prop('currentIndex', '<number>0</number>'),
                          prop('elideMode', '<enum>Qt::ElideNone</enum>'),
                          prop('usesScrollButtons', '<bool>false</bool>'), *[p for p, _ in pages])
    panel1 = frame('Panel1', size('minimumSize', 273, 0), size('maximumSize', 273, 16777215),
                   layout('QVBoxLayout', 'Panel1Layout', panel_title, page_control))
    splitter = widget(
        'QSplitter', 'Splitter1', prop('orientation', '<enum>Qt::Vertical</enum>'),
        prop('handleWidth', '<number>8</number>'), prop('childrenCollapsible', '<bool>false</bool>'),
        graph('PESGrphAnnualAvg', 'Decision Performance Curves for the PMcoarse Annual Standard',
              'True 3-yr Mean PMcoarse Mass Concentration', 20, 50, 100, 101),
        graph('PESgrphDailyStnd', 'Decision Performance Curves for the PMcoarse Daily Standard',
              'True Daily Standard Percentile (ug/m^3)', 50, 80, 1, 4))
    panel2 = frame('Panel2', layout('QVBoxLayout', 'Panel2Layout', splitter))
    sheet = widget('QWidget', 'SheetNAAQS', f'<attribute name="title">{string("NAAQS")}</attribute>',
                   layout('QHBoxLayout', 'SheetNAAQSLayout', panel1, panel2))
    study = widget('QTabWidget', 'PageControlStudy', prop('currentIndex', '<number>0</number>'), sheet)
    scroll = widget('QScrollArea', 'ScrollBox', prop('frameShape', '<enum>QFrame::NoFrame</enum>'),
                    prop('widgetResizable', '<bool>true</bool>'),
                    widget('QWidget', 'ScrollBoxContents', size('minimumSize', SCROLL_AREA_W, SCROLL_AREA_H),
                           layout('QVBoxLayout', 'ScrollBoxLayout', study)))
    central = widget('QWidget', 'centralWidget', layout('QVBoxLayout', 'centralLayout', scroll))
    toolbar = widget(
        'QToolBar', 'ToolBar1', size('minimumSize', 0, 29), size('maximumSize', 16777215, 29),
        prop('movable', '<bool>false</bool>'), prop('floatable', '<bool>false</bool>'),
        prop('toolButtonStyle', '<enum>Qt::ToolButtonTextOnly</enum>'),
        '<attribute name="toolBarArea"><enum>TopToolBarArea</enum></attribute>',
        '<attribute name="toolBarBreak"><bool>false</bool></attribute>',
        tool_button('btnNewGraph', 'New Graph'), separator('ToolButton1'),
        tool_button('btnClearAll', 'Clear All'), separator('ToolButton2'),
        tool_button('btnGraphProp', 'Graph Properties'), separator('ToolButton3'),
        tool_button('btnPRint', 'Print'))
    window = widget('QMainWindow', 'TfrmMain', rect(0, 0, CLIENT_W, CLIENT_H), prop('font', FONT),
                    prop('windowTitle', string('QuorvoCoarse - Beta 2')),
                    prop('styleSheet', string('QLineEdit[readOnly="true"] { background-color: palette(button); }')),
                    central, toolbar)
    custom = ('<customwidgets><customwidget><class>PESGraph</class><extends>QWidget</extends>'
              '<header>PESGraph.h</header><container>0</container></customwidget>')
    custom += ('<customwidget><class>GuardedComboBox</class><extends>QComboBox</extends>'
               '<header>GuardedComboBox.h</header><container>0</container></customwidget>')
    if tab_class != 'QTabWidget':
        custom += (f'<customwidget><class>{tab_class}</class><extends>QTabWidget</extends>'
                   f'<header>{tab_class}.h</header><container>1</container></customwidget>')
    custom += '</customwidgets>'
    tab_order = ['editErrorTypeI', 'editErrorTypeII'] + [name for _, order in pages for name in order]
    tabstops = '<tabstops>' + ''.join(f'<tabstop>{t}</tabstop>' for t in tab_order) + '</tabstops>'
    return ('<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>TfrmMain</class>' + window + custom +
            tabstops + '<resources/><connections/></ui>')


# ---- Graph properties dialog ---------------------------------------------------

LINE_STYLES = ['Thick Solid Line', 'Dashed Line', 'Dot Line', 'Dash Dot Line', 'Dash Dot Dot']
COLOURS = ['Green', 'Blue', 'Red', 'Yellow', 'Maroon', 'Purple', 'Teal', 'Olive']
LEGENDS = ['Curve 1', 'Curve 2', 'Curve 3', 'Curve 4', 'Perf Curve 5']
# Wide enough for the default texts in the programs' font, which is wider than
# the original's: "Perf Curve 5" and the long main titles show whole.
LEGEND_W = 100
TITLE_W = 386


def combo(name, x, w, items, index):
    return widget('QComboBox', name, rect(x, 12, w, 21), prop('currentIndex', f'<number>{index}</number>'),
                  prop('maxVisibleItems', '<number>8</number>'),
                  *[f'<item>{prop("text", string(t))}</item>' for t in items])


def design_tab(k):
    x = 82 + LEGEND_W + 14  # the two lists follow the legend edit
    return widget(
        'QWidget', f'SheetGraph{k}', f'<attribute name="title">{string(f"Curve {k}")}</attribute>',
        label(f'labelLegendTitle{k}', 'Legend Title:', 8, 12, 72, buddy=f'editLegendTitle{k}'),
        widget('QLineEdit', f'editLegendTitle{k}', rect(82, 12, LEGEND_W, 21),
               prop('text', string(LEGENDS[k - 1], True)), prop('cursorPosition', '<number>0</number>')),
        label(f'labelLineStyle{k}', 'Line Style:', x, 12, 62, buddy=f'dbcbLineStyle{k}'),
        combo(f'dbcbLineStyle{k}', x + 64, 140, LINE_STYLES, k - 1),
        label(f'labelLineColor{k}', 'Line Color:', x + 218, 12, 64, buddy=f'dbcbLineColor{k}'),
        combo(f'dbcbLineColor{k}', x + 284, 81, COLOURS, k - 1))


def graph_prop_ui():
    panel = frame(
        'Panel1', size('minimumSize', 0, 65), size('maximumSize', 16777215, 65),
        label('labelMainTitleAnnualAvg', 'Annual Average Main Title:', 8, 8, 160, buddy='editMainTitleAnnualAvg'),
        widget('QLineEdit', 'editMainTitleAnnualAvg', rect(170, 8, TITLE_W, 21),
               prop('text', string('Decision Performance Curves for the PMcoarse Annual Standard', True)),
               prop('cursorPosition', '<number>0</number>')),
        label('labelMainTitleDailyStd', 'Daily Standard Title:', 8, 36, 160, buddy='editMainTitleDailyStd'),
        widget('QLineEdit', 'editMainTitleDailyStd', rect(170, 36, TITLE_W, 21),
               prop('text', string('Decision Performance Curve for the PMcoarse Daily Standard', True)),
               prop('cursorPosition', '<number>0</number>')))
    tabs = widget('QTabWidget', 'PageControl', prop('currentIndex', '<number>0</number>'),
                  prop('elideMode', '<enum>Qt::ElideNone</enum>'), *[design_tab(k) for k in range(1, 6)])
    dialog = widget('QDialog', 'TfrmGraphProp', rect(0, 0, 627, 143), prop('font', FONT),
                    prop('windowTitle', string('NAAQS Graph Properties')),
                    # Where the dialog opens on the screen.
                    '<property name="screenPosition" stdset="0"><point><x>322</x><y>215</y></point></property>',
                    layout('QVBoxLayout', 'TfrmGraphPropLayout', panel, tabs))
    order = ['editMainTitleAnnualAvg', 'editMainTitleDailyStd'] + [
        f'{n}{k}' for k in range(1, 6) for n in ('editLegendTitle', 'dbcbLineStyle', 'dbcbLineColor')]
    return ('<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>TfrmGraphProp</class>' + dialog +
            '<tabstops>' + ''.join(f'<tabstop>{t}</tabstop>' for t in order) + '</tabstops>'
            '<resources/><connections/></ui>')


def write(path, text):
    from xml.dom import minidom
    pretty = minidom.parseString(text).toprettyxml(indent=' ', encoding='UTF-8').decode()
    path.write_text('\n'.join(line for line in pretty.splitlines() if line.strip()) + '\n')


if __name__ == '__main__':
    import sys
    tab_class = sys.argv[1] if len(sys.argv) > 1 else 'WrappingTabWidget'
    write(HERE / 'Main.ui', main_ui(tab_class))
    write(HERE / 'ui' / 'GraphProp.ui', graph_prop_ui())
