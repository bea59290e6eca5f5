import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { createRef } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Stepper, type StepperHandle, type StepperStep } from './Stepper';

afterEach(cleanup);

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const steps = (overrides: Partial<StepperStep>[] = [{}, {}]): StepperStep[] =>
  overrides.map((step, index) => ({ title: `Шаг ${index + 1}`, content: `Тело ${index + 1}`, ...step }));

const settle = () => act(async () => {});

describe('Stepper', () => {
  it.each<[string, () => unknown]>([
    ['false', () => false],
    ['nothing', () => undefined],
    ['a rejection', () => Promise.reject(new Error('нет'))],
    ['a throw', () => { throw new Error('нет'); }],
  ])('stays on a step whose onNext answers %s, and the buttons work again', async (_name, onNext) => {
    render(<Stepper steps={steps([{ onNext: onNext as StepperStep['onNext'] }, {}])} />);
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    await settle();
    expect(screen.getByRole('heading').textContent).toBe('Шаг 1');
    expect(screen.getByRole('button', { name: 'Далее' }).getAttribute('aria-busy')).toBeNull();
  });

  it('runs a slow onNext once for two quick presses, showing a spinner meanwhile', async () => {
    const answer = deferred<boolean>();
    const onNext = vi.fn(() => answer.promise);
    render(<Stepper steps={steps([{ onNext }, {}])} />);
    const next = screen.getByRole('button', { name: 'Далее' });
    fireEvent.click(next);
    fireEvent.click(next);
    expect(onNext).toHaveBeenCalledTimes(1);
    expect(next.querySelector('.Spinner')).not.toBeNull();
    expect((screen.getByRole('button', { name: 'Назад' }) as HTMLButtonElement).disabled).toBe(true);
    answer.resolve(true);
    await settle();
    expect(screen.getByRole('heading').textContent).toBe('Шаг 2');
  });

  it('finishes from the last step and stays there', async () => {
    const onFinish = vi.fn();
    render(<Stepper steps={steps([{ nextLabel: 'Готово' }])} onFinish={onFinish} />);
    fireEvent.click(screen.getByRole('button', { name: 'Готово' }));
    await settle();
    expect(onFinish).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('heading').textContent).toBe('Шаг 1');
  });

  it('skips: runs onSkip and moves on, or finishes on the last step', async () => {
    const onSkip = vi.fn();
    const onFinish = vi.fn();
    render(<Stepper steps={steps([{ skipLabel: 'Пропустить', onSkip }, { skipLabel: 'Позже' }])} onFinish={onFinish} />);
    fireEvent.click(screen.getByRole('button', { name: 'Пропустить' }));
    expect(onSkip).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('heading').textContent).toBe('Шаг 2');
    fireEvent.click(screen.getByRole('button', { name: 'Позже' }));
    expect(onFinish).toHaveBeenCalledTimes(1);
  });

  it('goes back by default, or runs only the step’s own back action', async () => {
    const onBack = vi.fn();
    render(<Stepper steps={steps([{}, {}, { onBack, backLabel: 'К выбору' }])} />);
    expect((screen.getByRole('button', { name: 'Назад' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    await settle();
    fireEvent.click(screen.getByRole('button', { name: 'Назад' }));
    expect(screen.getByRole('heading').textContent).toBe('Шаг 1');
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    await settle();
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    await settle();
    fireEvent.click(screen.getByRole('button', { name: 'К выбору' }));
    expect(onBack).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('heading').textContent).toBe('Шаг 3');
  });

  it('marks the progress segments and jumps with goToStep', () => {
    const handle = createRef<StepperHandle>();
    const { container } = render(<Stepper ref={handle} steps={steps([{}, {}, {}])} />);
    act(() => handle.current!.goToStep(1));
    const states = Array.from(container.querySelectorAll<HTMLElement>('.Stepper-segment')).map((segment) => segment.dataset.state);
    expect(states).toEqual(['completed', 'current', 'upcoming']);
  });

  it('leaves the footer out when both buttons are hidden, and renders nothing without steps', () => {
    const { container, rerender } = render(<Stepper steps={steps([{ hideBack: true, hideNext: true }])} />);
    expect(container.querySelector('.Stepper-footer')).toBeNull();
    rerender(<Stepper steps={[]} />);
    expect(container.innerHTML).toBe('');
  });

  it('presses the next button on Enter in a one-line field of the step, and only there', async () => {
    const onNext = vi.fn(() => false);
    const onPress = vi.fn();
    const content = (
      <>
        <input aria-label="Имя" />
        <textarea aria-label="О себе" />
        <input type="checkbox" aria-label="Согласие" />
        <button type="button" onClick={onPress}>
          Проверить
        </button>
      </>
    );
    render(<Stepper steps={steps([{ content, onNext }, {}])} />);
    for (const target of [screen.getByLabelText('О себе'), screen.getByLabelText('Согласие'), screen.getByText('Проверить')]) fireEvent.keyDown(target, { key: 'Enter' });
    await settle();
    expect(onNext).not.toHaveBeenCalled();
    fireEvent.keyDown(screen.getByLabelText('Имя'), { key: 'Enter' });
    await settle();
    expect(onNext).toHaveBeenCalledTimes(1);
    expect(onPress).not.toHaveBeenCalled();
  });
});
